-- A tiny quota library of the kind that keeps its quotas in "Quota".
CREATE TABLE "Section" ("SectionCode" VARCHAR(10), "SectionName" VARCHAR(60));
INSERT INTO "Section" VALUES ('01', '土石方工程');
CREATE TABLE "Quota" ("Qno" VARCHAR(20), "QName" VARCHAR(100), "Unit" VARCHAR(20), "SQno" VARCHAR(10),
  "Spell" VARCHAR(20), "WorkCode" VARCHAR(10), "SectionCode" VARCHAR(10));
INSERT INTO "Quota" VALUES ('1-1', '人工挖土方', '100m3', '0001', 'RGWTF', '01', '01');
CREATE TABLE "ListQuota" ("LNo" VARCHAR(20), "Qno" VARCHAR(20));
INSERT INTO "ListQuota" VALUES ('010502001', '1-1');
CREATE TABLE "List13Quota" ("LNo" VARCHAR(20), "Qno" VARCHAR(20));
INSERT INTO "List13Quota" VALUES ('010502001', '1-1');
