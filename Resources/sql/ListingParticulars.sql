-- What a bill item carries beside its name and unit: its work contents
-- ("ListWork" names them by code, "WorkContent" holds their texts), its
-- characteristics with the contents offered for each ("ListCharacter",
-- "Character", "CharacterContent") and its measurement rule ("ListMeasureRule",
-- "MeasureRule"). A bill item read from the library looks them up by its code;
-- an item without rows keeps what it had.
CREATE TABLE "WorkContent" (
  "Code" VARCHAR(20) NOT NULL,
  "Name" VARCHAR(200)
);
CREATE TABLE "ListWork" (
  "No"   VARCHAR(20) NOT NULL,
  "SNO"  INTEGER,
  "Code" VARCHAR(20) NOT NULL
);
CREATE INDEX "ListWork_No" ON "ListWork" ("No");
CREATE TABLE "Character" (
  "Code" VARCHAR(20) NOT NULL,
  "Name" VARCHAR(100)
);
CREATE TABLE "CharacterContent" (
  "Code"        VARCHAR(20) NOT NULL,
  "CharContent" VARCHAR(200)
);
CREATE TABLE "ListCharacter" (
  "No"   VARCHAR(20) NOT NULL,
  "Code" VARCHAR(20) NOT NULL
);
CREATE INDEX "ListCharacter_No" ON "ListCharacter" ("No");
CREATE TABLE "MeasureRule" (
  "Code" VARCHAR(20) NOT NULL,
  "Name" VARCHAR(500)
);
CREATE TABLE "ListMeasureRule" (
  "ListNo"          VARCHAR(20) NOT NULL,
  "MeasureRuleCode" VARCHAR(20) NOT NULL
);
CREATE INDEX "ListMeasureRule_ListNo" ON "ListMeasureRule" ("ListNo");
COMMIT;
