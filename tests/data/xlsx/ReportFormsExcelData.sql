-- A tiny layout store: one layout (its bytes need not be a workbook), an
-- empty one and a key stored twice.
CREATE TABLE "ReportFormsInf" ("FileName" VARCHAR(255) NOT NULL, "File" BLOB SUB_TYPE BINARY);
INSERT INTO "ReportFormsInf" ("FileName", "File") VALUES ('01\钢筋统计汇总表\xls', x'504B030400');
INSERT INTO "ReportFormsInf" ("FileName", "File") VALUES ('空表\xls', NULL);
INSERT INTO "ReportFormsInf" ("FileName", "File") VALUES ('重复\xls', x'01');
INSERT INTO "ReportFormsInf" ("FileName", "File") VALUES ('重复\xls', x'02');
