-- Banks (8): the columns of the bank's own block, the institution types and
-- the central bank's list with the bank number (the columns an older table
-- lacks are added).
CREATE TABLE IF NOT EXISTS sis_rs_instituicao_financeira (
  CRS %PK%,
  IDtIF SMALLINT,
  NR_BCO INT,
  AGENCIA VARCHAR(7),
  DV_AG VARCHAR(2),
  GERENTE VARCHAR(20)
);

CREATE TABLE IF NOT EXISTS SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO (
  IDtRS %PK%,
  TIPO_RS VARCHAR(40),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS FINZTR_BANCO_CENTRAL (
  cBANCO INT NOT NULL PRIMARY KEY,
  NR_BCO INT,
  FANTASIA_BANCO VARCHAR(60),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FINZTR_BANCO_CENTRAL_NR ON FINZTR_BANCO_CENTRAL (NR_BCO);
