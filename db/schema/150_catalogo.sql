-- Status types of the status dictionary (ZTR_STATUS.IDsps).
CREATE TABLE IF NOT EXISTS ztr_status_IDTIPO (
  IDsps INT NOT NULL PRIMARY KEY,
  NOME_TIPO VARCHAR(100),
  SIT_REG CHAR(1)
);

-- The printed lists of a report of the process catalogue.
CREATE TABLE IF NOT EXISTS korvande_doc_relatorio_rps (
  ID %PK%,
  dRS VARCHAR(20),
  cREL INT,
  NOME_REL VARCHAR(150),
  PRINT VARCHAR(60),
  AGRUPADA_POR VARCHAR(150),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_RPS_CREL ON korvande_doc_relatorio_rps (cREL, SIT_REG);
CREATE INDEX IF NOT EXISTS IX_RELATORIO_PSE ON korvande_doc_relatorio_pse (PSE, SIT_REG);
