#pragma once
// The one object through which the workbench enciphers and deciphers texts:
// single DES, cipher texts in Base64. Every user keeps its own instance with its
// own key; the settings cipher is the process-wide one keyed by the setting
// SettingsCipherKey.
#include "Platform/Core/TObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kvld {
class TStream;
}

class TEnCryption : public TObject {
    KVLD_CLASS(TEnCryption, TObject)

public:
    // The owner is accepted for the callers' sake; the object owns its own state.
    explicit TEnCryption(TObject* Owner = nullptr);
    ~TEnCryption() override;
    TEnCryption(const TEnCryption&) = delete;
    TEnCryption& operator=(const TEnCryption&) = delete;

    // Selects the algorithm by its class name ("TCipher_1DES", ASCII case ignored;
    // any other name raises kvld::Exception) and sets the key up.
    void InitKey(std::string_view Key, std::string_view AlgorithmName);
    // Raise kvld::Exception before InitKey. An empty text maps to an empty text.
    std::string EncryptString(std::string_view Plain) const;
    // Raises kvld::EConvertError "Input can not be convert to MIME64 Format." for
    // a text that is no strict Base64.
    std::string DecryptString(std::string_view Cipher) const;

    // Stored only; the operations take the key as an argument.
    const std::string& GetKey() const { return FKey; }
    void SetKey(std::string_view Value) { FKey = Value; }
    const std::string& GetContext() const { return FContext; }
    void SetContext(std::string_view Value) { FContext = Value; }
    kvld::TStream* GetCipherStream() const { return FCipherStream; }
    void SetCipherStream(kvld::TStream* Value) { FCipherStream = Value; }

private:
    struct TManager;

    kvld::TStream* FCipherStream = nullptr;
    std::unique_ptr<TManager> FManager;
    std::string FKey;
    std::string FContext;
};

namespace kvld {

class TContextCore;

// The settings cipher of the current application context: deciphers the values
// of database settings files and enciphers stored summary data. Made at the
// library's start-up with the key of the setting SettingsCipherKey.
TEnCryption& SettingsCipher();
void StartSettingsCipher(TContextCore& Context);

} // namespace kvld
