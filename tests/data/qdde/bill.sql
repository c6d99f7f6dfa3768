-- A tiny bill library: four types (one without a caption), five bills, one work content and one
-- characteristic of the pillar bill.
CREATE TABLE "ListType" ("Code" VARCHAR(10), "Name" VARCHAR(60));
INSERT INTO "ListType" VALUES ('01', '建筑工程');
INSERT INTO "ListType" VALUES ('0105', '混凝土及钢筋混凝土工程');
INSERT INTO "ListType" VALUES ('010502', '现浇混凝土柱');
INSERT INTO "ListType" VALUES ('010599', '');
CREATE TABLE "Listing" ("No" VARCHAR(20), "Name" VARCHAR(100), "Unit" VARCHAR(20), "Spell" VARCHAR(20), "LTCode" VARCHAR(10));
INSERT INTO "Listing" VALUES ('010502001', '矩形柱', 'm3', 'JXZ', '0105');
INSERT INTO "Listing" VALUES ('010503002', '矩形梁', 'm3', 'JXL', '0105');
INSERT INTO "Listing" VALUES ('010505001', '有梁板', 'm3', 'YLB', '0105');
INSERT INTO "Listing" VALUES ('010101001', '平整场地', 'm2', 'PZCD', '0101');
INSERT INTO "Listing" VALUES ('0105''09', '带引号的清单', 'm3', 'DYH', '0105');
CREATE TABLE "ListWork" ("No" VARCHAR(20), "SNO" INTEGER, "Code" VARCHAR(10));
INSERT INTO "ListWork" VALUES ('010502001', 1, 'W1');
INSERT INTO "ListWork" VALUES ('0105''09', 1, 'W1');
CREATE TABLE "WorkContent" ("Code" VARCHAR(10), "Name" VARCHAR(60));
INSERT INTO "WorkContent" VALUES ('W1', '混凝土制作、运输、浇筑、振捣、养护');
CREATE TABLE "Character" ("Code" VARCHAR(10), "Name" VARCHAR(60));
INSERT INTO "Character" VALUES ('C1', '混凝土强度等级');
CREATE TABLE "CharacterContent" ("Code" VARCHAR(10), "CharContent" VARCHAR(60));
INSERT INTO "CharacterContent" VALUES ('C1', 'C30');
CREATE TABLE "ListCharacter" ("No" VARCHAR(20), "Code" VARCHAR(10));
INSERT INTO "ListCharacter" VALUES ('010502001', 'C1');
CREATE TABLE "ListMeasureRule" ("ListNo" VARCHAR(20), "MeasureRuleCode" VARCHAR(10));
CREATE TABLE "MeasureRule" ("Code" VARCHAR(10), "Name" VARCHAR(200));
