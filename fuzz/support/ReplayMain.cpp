// The driver of the entry points where libFuzzer is not linked: every file named
// on the command line, and every file below every folder named there, goes once
// through the entry point, in name order. Missing folders are skipped, so an
// entry point without stored crash inputs needs none. With "-timeout=S" first,
// an input that takes more than S seconds of processor time fails the replay
// (processor time, so that a busy machine does not fail it).
#include "FuzzTarget.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    double timeout = 0;
    int first = 1;
    if (argc > 1 && std::string_view(argv[1]).substr(0, 9) == "-timeout=") {
        timeout = std::atof(argv[1] + 9);
        first = 2;
    }
    std::vector<fs::path> inputs;
    for (int i = first; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::recursive_directory_iterator(arg))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (fs::is_regular_file(arg)) {
            inputs.push_back(arg);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        // Named before it runs, so that a crash tells which input it was.
        std::fprintf(stderr, "%s\n", path.c_str());
        const std::clock_t start = std::clock();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        if (timeout > 0 && seconds > timeout) {
            std::fprintf(stderr, "%s took %.2f s of processor time, more than %g\n", path.c_str(), seconds, timeout);
            return 1;
        }
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
