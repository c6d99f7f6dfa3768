-- A tiny quota library of the kind that keeps its quotas in "Quato", with the
-- guide links of both bill standards.
CREATE TABLE "Section" ("SectionCode" VARCHAR(10), "SectionName" VARCHAR(60));
INSERT INTO "Section" VALUES ('01', '混凝土工程');
CREATE TABLE "Quato" ("Qno" VARCHAR(20), "QName" VARCHAR(100), "Unit" VARCHAR(20), "SQno" VARCHAR(10),
  "Spell" VARCHAR(20), "WorkCode" VARCHAR(10), "SectionCode" VARCHAR(10));
INSERT INTO "Quato" VALUES ('A4-16', '矩形柱 C25', '10m3', '0001', 'JXZ', '01', '01');
INSERT INTO "Quato" VALUES ('A4-20', '矩形梁 C25', '10m3', '0002', 'JXL', '01', '01');
INSERT INTO "Quato" VALUES ('A4''99', '带引号的定额', '10m3', '0003', 'DYH', '01', '01');
CREATE TABLE "Listquato13" ("LNo" VARCHAR(20), "Qno" VARCHAR(20));
INSERT INTO "Listquato13" VALUES ('010502001', 'A4-16');
INSERT INTO "Listquato13" VALUES ('0105''09', 'A4''99');
CREATE TABLE "Listquato08" ("LNo" VARCHAR(20), "Qno" VARCHAR(20));
INSERT INTO "Listquato08" VALUES ('010502001', 'A4-20');
