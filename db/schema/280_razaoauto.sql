-- Authorised entities (type 12): the authorisation types and the link of
-- each entity to its principal. The register table itself is declared with
-- the legal-entity template's columns by the register's wiring.

CREATE TABLE IF NOT EXISTS SIS_RS_RAZAOAUTO_TIPO (
  cTauto %PK%,
  NOME_TIPOAUTORIZA VARCHAR(60),
  SIT_REG CHAR(1)
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_SIS_RS_RAZAOAUTO_TIPO_NOME ON SIS_RS_RAZAOAUTO_TIPO (NOME_TIPOAUTORIZA);

CREATE TABLE IF NOT EXISTS SIS_RS_RAZAOAUTO_RELRAZAO (
  IDREL %PK%,
  CRS INT,
  IDtRS_PRI SMALLINT,
  CRS_PRI INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_RS_RAZAOAUTO_RELRAZAO_CRS ON SIS_RS_RAZAOAUTO_RELRAZAO (CRS);
