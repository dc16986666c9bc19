-- Years that the system accepts in dates.
CREATE TABLE IF NOT EXISTS KORVANDE_ANOS (
  ANO CHAR(4) NOT NULL PRIMARY KEY,
  SIT_REG CHAR(1)
);
