-- Condominiums (type 15): the condominium types and the older condominium
-- table whose phones the register still looks at. The register table itself
-- is declared with the legal-entity template's columns by the register's wiring.

CREATE TABLE IF NOT EXISTS SIS_RS_CONDOMINIO_TIPO (
  cRSCOND %PK%,
  TIPO_RSCOND VARCHAR(60),
  SIT_REG CHAR(1)
);
CREATE UNIQUE INDEX IF NOT EXISTS UX_SIS_RS_CONDOMINIO_TIPO_NOME ON SIS_RS_CONDOMINIO_TIPO (TIPO_RSCOND);

-- The older table: no screen of this system writes it.
CREATE TABLE IF NOT EXISTS SIS_CONDOMINIO (
  CODIGO_COND %PK%,
  NOME_COND VARCHAR(150),
  FONE VARCHAR(10),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_CONDOMINIO_FONE ON SIS_CONDOMINIO (FONE);
