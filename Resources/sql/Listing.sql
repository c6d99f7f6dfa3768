-- The bill items of the national bill-of-quantities standard for building works
-- that the bill database ships with: code ("No"), name and unit of measurement.
CREATE TABLE "Listing" (
  "No"   VARCHAR(20) NOT NULL,
  "Name" VARCHAR(100),
  "Unit" VARCHAR(20)
);
CREATE INDEX "Listing_No" ON "Listing" ("No");

INSERT INTO "Listing" VALUES ('010101001', '平整场地', 'm2');
INSERT INTO "Listing" VALUES ('010101002', '挖一般土方', 'm3');
INSERT INTO "Listing" VALUES ('010101003', '挖沟槽土方', 'm3');
INSERT INTO "Listing" VALUES ('010101004', '挖基坑土方', 'm3');
INSERT INTO "Listing" VALUES ('010103001', '回填方', 'm3');
INSERT INTO "Listing" VALUES ('010401001', '砖基础', 'm3');
INSERT INTO "Listing" VALUES ('010401003', '实心砖墙', 'm3');
INSERT INTO "Listing" VALUES ('010501001', '垫层', 'm3');
INSERT INTO "Listing" VALUES ('010501003', '独立基础', 'm3');
INSERT INTO "Listing" VALUES ('010502001', '矩形柱', 'm3');
INSERT INTO "Listing" VALUES ('010502002', '构造柱', 'm3');
INSERT INTO "Listing" VALUES ('010503002', '矩形梁', 'm3');
INSERT INTO "Listing" VALUES ('010503005', '过梁', 'm3');
INSERT INTO "Listing" VALUES ('010504001', '直形墙', 'm3');
INSERT INTO "Listing" VALUES ('010505001', '有梁板', 'm3');
INSERT INTO "Listing" VALUES ('010505003', '平板', 'm3');
INSERT INTO "Listing" VALUES ('010506001', '直形楼梯', 'm2');
INSERT INTO "Listing" VALUES ('010515001', '现浇构件钢筋', 't');
