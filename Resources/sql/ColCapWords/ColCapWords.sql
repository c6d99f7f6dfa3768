-- The word database of the caption matching of CAD tables: the dictionary
-- ("WordsTbl"), the words replaced by their main word before the text is cut
-- ("RepedWords") and the synonyms of what the dictionary leaves uncut
-- ("Synonym"). The words are those of the caption lists of the pillar,
-- shear-wall, coupling-beam, hidden-beam, door/window and foundation tables,
-- and the wordings drawings commonly use for them: the headers of the pillar,
-- wall body and wall beam tables of 22G101-1 (柱号, 标高, b×h(圆柱直径D), 全部纵筋,
-- 角筋, b边一侧中部筋, h边一侧中部筋, 箍筋类型号, 箍筋; 编号, 墙厚, 水平分布筋,
-- 垂直分布筋, 拉筋; 编号, 上部纵筋, 下部纵筋, 侧面纵筋, 箍筋) and of the door and
-- window schedules of architectural drawings (设计编号, 类别, 洞口尺寸 宽 高, 备注),
-- and the independent footing table of 22G101-3 (基础编号/截面号, the bottom
-- bars X向 and Y向, the sizes by the letters of the footing's picture).
-- The confirm grid reads a header in capitals with "X" as "*": the capitals
-- come back to the captions' letters, "*向" (X向) is the bars along x, and the
-- sign of a section size ("*", "×") stands for the word 截面, so that
-- 截面尺寸 finds the pillars' size column as it finds the beams'. The header
-- 底部配筋(B) stands over both bar columns of a footing table: it names none,
-- so that the grid takes the line below it (X向, Y向).
CREATE TABLE "WordsTbl" (
  "Words" VARCHAR(100) NOT NULL
);
CREATE TABLE "RepedWords" (
  "Words"       VARCHAR(100) NOT NULL,
  "WordsGroup"  INTEGER NOT NULL,
  "IsMainWords" BOOLEAN NOT NULL
);
CREATE TABLE "Synonym" (
  "Words"       VARCHAR(100) NOT NULL,
  "WordsGroup"  INTEGER NOT NULL,
  "IsMainWords" BOOLEAN NOT NULL
);

INSERT INTO "WordsTbl" VALUES ('柱号');
INSERT INTO "WordsTbl" VALUES ('标高');
INSERT INTO "WordsTbl" VALUES ('截面');
INSERT INTO "WordsTbl" VALUES ('直径');
INSERT INTO "WordsTbl" VALUES ('全部');
INSERT INTO "WordsTbl" VALUES ('纵筋');
INSERT INTO "WordsTbl" VALUES ('角筋');
INSERT INTO "WordsTbl" VALUES ('一侧');
INSERT INTO "WordsTbl" VALUES ('中部');
INSERT INTO "WordsTbl" VALUES ('中部筋');
INSERT INTO "WordsTbl" VALUES ('肢数');
INSERT INTO "WordsTbl" VALUES ('箍筋');
INSERT INTO "WordsTbl" VALUES ('备注');
INSERT INTO "WordsTbl" VALUES ('编号');
INSERT INTO "WordsTbl" VALUES ('墙厚');
INSERT INTO "WordsTbl" VALUES ('水平');
INSERT INTO "WordsTbl" VALUES ('垂直');
INSERT INTO "WordsTbl" VALUES ('分布');
INSERT INTO "WordsTbl" VALUES ('钢筋');
INSERT INTO "WordsTbl" VALUES ('分布钢筋');
INSERT INTO "WordsTbl" VALUES ('排数');
INSERT INTO "WordsTbl" VALUES ('墙身');
INSERT INTO "WordsTbl" VALUES ('拉筋');
INSERT INTO "WordsTbl" VALUES ('宽度');
INSERT INTO "WordsTbl" VALUES ('高度');
INSERT INTO "WordsTbl" VALUES ('上部');
INSERT INTO "WordsTbl" VALUES ('下部');
INSERT INTO "WordsTbl" VALUES ('侧面');
INSERT INTO "WordsTbl" VALUES ('门窗');
INSERT INTO "WordsTbl" VALUES ('类型');
INSERT INTO "WordsTbl" VALUES ('洞口');
INSERT INTO "WordsTbl" VALUES ('边');
INSERT INTO "WordsTbl" VALUES ('柱');
INSERT INTO "WordsTbl" VALUES ('墙');
INSERT INTO "WordsTbl" VALUES ('梁');
INSERT INTO "WordsTbl" VALUES ('b');
INSERT INTO "WordsTbl" VALUES ('h');
INSERT INTO "WordsTbl" VALUES ('mm');
INSERT INTO "WordsTbl" VALUES ('m');
INSERT INTO "WordsTbl" VALUES ('横向');
INSERT INTO "WordsTbl" VALUES ('纵向');
INSERT INTO "WordsTbl" VALUES ('受力筋');
INSERT INTO "WordsTbl" VALUES ('加强筋');
INSERT INTO "WordsTbl" VALUES ('短向');
INSERT INTO "WordsTbl" VALUES ('顶部');
INSERT INTO "WordsTbl" VALUES ('柱间');
INSERT INTO "WordsTbl" VALUES ('a');
INSERT INTO "WordsTbl" VALUES ('a1');
INSERT INTO "WordsTbl" VALUES ('a2');
INSERT INTO "WordsTbl" VALUES ('b1');
INSERT INTO "WordsTbl" VALUES ('b2');
INSERT INTO "WordsTbl" VALUES ('h1');
INSERT INTO "WordsTbl" VALUES ('h2');
INSERT INTO "WordsTbl" VALUES ('h3');

INSERT INTO "RepedWords" VALUES ('编号', 1, TRUE);
INSERT INTO "RepedWords" VALUES ('编码', 1, FALSE);
INSERT INTO "RepedWords" VALUES ('代号', 1, FALSE);
INSERT INTO "RepedWords" VALUES ('构件号', 1, FALSE);
INSERT INTO "RepedWords" VALUES ('标高', 2, TRUE);
INSERT INTO "RepedWords" VALUES ('高程', 2, FALSE);
INSERT INTO "RepedWords" VALUES ('标高范围', 2, FALSE);
INSERT INTO "RepedWords" VALUES ('柱标高', 2, FALSE);
INSERT INTO "RepedWords" VALUES ('纵筋', 3, TRUE);
INSERT INTO "RepedWords" VALUES ('纵向钢筋', 3, FALSE);
INSERT INTO "RepedWords" VALUES ('纵向筋', 3, FALSE);
INSERT INTO "RepedWords" VALUES ('纵向配筋', 3, FALSE);
INSERT INTO "RepedWords" VALUES ('截面', 4, TRUE);
INSERT INTO "RepedWords" VALUES ('断面', 4, FALSE);
INSERT INTO "RepedWords" VALUES ('截面尺寸', 4, FALSE);
INSERT INTO "RepedWords" VALUES ('墙厚', 5, TRUE);
INSERT INTO "RepedWords" VALUES ('墙体厚度', 5, FALSE);
INSERT INTO "RepedWords" VALUES ('墙身厚度', 5, FALSE);
INSERT INTO "RepedWords" VALUES ('墙厚度', 5, FALSE);
INSERT INTO "RepedWords" VALUES ('备注', 6, TRUE);
INSERT INTO "RepedWords" VALUES ('说明', 6, FALSE);
INSERT INTO "RepedWords" VALUES ('附注', 6, FALSE);
INSERT INTO "RepedWords" VALUES ('洞口', 7, TRUE);
INSERT INTO "RepedWords" VALUES ('门洞', 7, FALSE);
INSERT INTO "RepedWords" VALUES ('窗洞', 7, FALSE);
INSERT INTO "RepedWords" VALUES ('类型', 8, TRUE);
INSERT INTO "RepedWords" VALUES ('类别', 8, FALSE);
INSERT INTO "RepedWords" VALUES ('种类', 8, FALSE);
INSERT INTO "RepedWords" VALUES ('排数', 9, TRUE);
INSERT INTO "RepedWords" VALUES ('层数', 9, FALSE);
INSERT INTO "RepedWords" VALUES ('墙号', 1, FALSE);
INSERT INTO "RepedWords" VALUES ('梁号', 1, FALSE);
INSERT INTO "RepedWords" VALUES ('设计编号', 1, FALSE);
INSERT INTO "RepedWords" VALUES ('柱号', 10, TRUE);
INSERT INTO "RepedWords" VALUES ('柱编号', 10, FALSE);
INSERT INTO "RepedWords" VALUES ('肢数', 11, TRUE);
INSERT INTO "RepedWords" VALUES ('箍筋类型号', 11, FALSE);
INSERT INTO "RepedWords" VALUES ('箍筋肢数', 11, FALSE);
INSERT INTO "RepedWords" VALUES ('垂直', 12, TRUE);
INSERT INTO "RepedWords" VALUES ('竖向', 12, FALSE);
INSERT INTO "RepedWords" VALUES ('竖直', 12, FALSE);
INSERT INTO "RepedWords" VALUES ('侧面纵筋', 13, TRUE);
INSERT INTO "RepedWords" VALUES ('腰筋', 13, FALSE);
INSERT INTO "RepedWords" VALUES ('侧面构造筋', 13, FALSE);
INSERT INTO "RepedWords" VALUES ('侧面钢筋', 13, FALSE);
INSERT INTO "RepedWords" VALUES ('基础编号', 1, FALSE);
INSERT INTO "RepedWords" VALUES ('截面号', 1, FALSE);
INSERT INTO "RepedWords" VALUES ('横向', 14, TRUE);
INSERT INTO "RepedWords" VALUES ('X向', 14, FALSE);
INSERT INTO "RepedWords" VALUES ('*向', 14, FALSE);
INSERT INTO "RepedWords" VALUES ('纵向', 15, TRUE);
INSERT INTO "RepedWords" VALUES ('Y向', 15, FALSE);
INSERT INTO "RepedWords" VALUES ('b', 16, TRUE);
INSERT INTO "RepedWords" VALUES ('B', 16, FALSE);
INSERT INTO "RepedWords" VALUES ('h', 17, TRUE);
INSERT INTO "RepedWords" VALUES ('H', 17, FALSE);
INSERT INTO "RepedWords" VALUES ('a', 18, TRUE);
INSERT INTO "RepedWords" VALUES ('A', 18, FALSE);
INSERT INTO "RepedWords" VALUES ('mm', 19, TRUE);
INSERT INTO "RepedWords" VALUES ('MM', 19, FALSE);
INSERT INTO "RepedWords" VALUES ('m', 20, TRUE);
INSERT INTO "RepedWords" VALUES ('M', 20, FALSE);
INSERT INTO "RepedWords" VALUES ('底部', 21, TRUE);
INSERT INTO "RepedWords" VALUES ('底部配筋', 21, FALSE);
INSERT INTO "RepedWords" VALUES ('底部配筋(B)', 21, FALSE);
INSERT INTO "RepedWords" VALUES ('底部配筋（B）', 21, FALSE);

INSERT INTO "Synonym" VALUES ('宽度', 1, TRUE);
INSERT INTO "Synonym" VALUES ('宽', 1, FALSE);
INSERT INTO "Synonym" VALUES ('高度', 2, TRUE);
INSERT INTO "Synonym" VALUES ('高', 2, FALSE);
INSERT INTO "Synonym" VALUES ('钢筋', 3, TRUE);
INSERT INTO "Synonym" VALUES ('配筋', 3, FALSE);
INSERT INTO "Synonym" VALUES ('肢数', 4, TRUE);
INSERT INTO "Synonym" VALUES ('肢', 4, FALSE);
INSERT INTO "Synonym" VALUES ('截面', 5, TRUE);
INSERT INTO "Synonym" VALUES ('*', 5, FALSE);
INSERT INTO "Synonym" VALUES ('×', 5, FALSE);
