-- Purchase orders of the finance module and their lines.
CREATE TABLE IF NOT EXISTS fin_occ (
  NR_OCC %PK%,
  OCC VARCHAR(40),
  QTDE INT,
  QTDE_ATDE INT,
  QTDE_PDTE INT,
  SPS INT,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  CRS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_OCC_OCC ON fin_occ (OCC);

CREATE TABLE IF NOT EXISTS fin_occ_arqpedido_detalhe (
  ID %PK%,
  NR_OCC INT,
  SPS INT,
  NR_FISCAL INT,
  CODPROD INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_OCC_DETALHE_NR ON fin_occ_arqpedido_detalhe (NR_OCC);
