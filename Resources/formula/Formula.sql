-- The formula library "常用公式" of the expression editor: the formulas
-- (FormulaType 2 marks a duplicate formula), their parameters as written in
-- the formula texts, and the repeatable part of each duplicate formula with
-- the operator written between its repetitions.
CREATE TABLE "Formula" (
  "FormulaID"   INTEGER NOT NULL PRIMARY KEY,
  "Code"        VARCHAR(50) NOT NULL,
  "FormulaName" VARCHAR(200),
  "FormulaStr"  VARCHAR(1000),
  "FormulaType" INTEGER DEFAULT 1 NOT NULL
);
CREATE TABLE "FormulaParam" (
  "FormulaID" INTEGER NOT NULL REFERENCES "Formula" ("FormulaID"),
  "Code"      VARCHAR(50) NOT NULL,
  "ParamName" VARCHAR(200),
  "DefVal"    VARCHAR(100)
);
CREATE TABLE "DupeFormula" (
  "FormulaID" INTEGER NOT NULL REFERENCES "Formula" ("FormulaID"),
  "DupePart"  VARCHAR(500),
  "LinkOper"  VARCHAR(10)
);

INSERT INTO "Formula" VALUES (1, 'JX', '矩形面积', 'a*b', 1);
INSERT INTO "FormulaParam" VALUES (1, 'a', '长', '');
INSERT INTO "FormulaParam" VALUES (1, 'b', '宽', '');
INSERT INTO "Formula" VALUES (2, 'TX', '梯形面积', '(a+b)*h/2', 1);
INSERT INTO "FormulaParam" VALUES (2, 'a', '上底', '');
INSERT INTO "FormulaParam" VALUES (2, 'b', '下底', '');
INSERT INTO "FormulaParam" VALUES (2, 'h', '高', '');
INSERT INTO "Formula" VALUES (3, 'SJX', '三角形面积', '0.5*a*h', 1);
INSERT INTO "FormulaParam" VALUES (3, 'a', '底', '');
INSERT INTO "FormulaParam" VALUES (3, 'h', '高', '');
INSERT INTO "Formula" VALUES (4, 'YX', '圆面积', '3.1416*r^2', 1);
INSERT INTO "FormulaParam" VALUES (4, 'r', '半径', '');
INSERT INTO "Formula" VALUES (5, 'CFT', '长方体体积', 'a*b*h', 1);
INSERT INTO "FormulaParam" VALUES (5, 'a', '长', '');
INSERT INTO "FormulaParam" VALUES (5, 'b', '宽', '');
INSERT INTO "FormulaParam" VALUES (5, 'h', '高', '');
INSERT INTO "Formula" VALUES (6, 'YZT', '圆柱体体积', '3.1416*r^2*h', 1);
INSERT INTO "FormulaParam" VALUES (6, 'r', '半径', '');
INSERT INTO "FormulaParam" VALUES (6, 'h', '高', '');
INSERT INTO "Formula" VALUES (7, 'DMJ', '多段墙面积之和', 'L*h', 2);
INSERT INTO "FormulaParam" VALUES (7, 'L', '各段长度', '');
INSERT INTO "DupeFormula" VALUES (7, 'L*h', '+');
INSERT INTO "Formula" VALUES (8, 'DCD', '多段长度之和', 'L', 2);
INSERT INTO "FormulaParam" VALUES (8, 'L', '各段长度', '');
INSERT INTO "DupeFormula" VALUES (8, 'L', '+');
