-- Code tables of the carrier and administrator registers (reference data:
-- no screen writes them). The registers' own tables are declared by the
-- program with every column their screens read and write.

-- Carrier types; the register combo of the carrier lists them.
CREATE TABLE IF NOT EXISTS sis_transporte_frete_idtipo (
  IDtTransp INT NOT NULL PRIMARY KEY,
  TIPO_TRANSP VARCHAR(40),
  SIT_REG CHAR(1)
);

-- Freight kinds; SEL_P, SEL_T and SEL_C ('S') offer a kind to the carrier
-- types 1, 2 and 3.
CREATE TABLE IF NOT EXISTS sis_transporte_frete (
  cFRETE INT NOT NULL PRIMARY KEY,
  NOME_FRETE VARCHAR(80),
  SEL_P CHAR(1),
  SEL_T CHAR(1),
  SEL_C CHAR(1),
  SIT_REG CHAR(1)
);

-- Transport modes.
CREATE TABLE IF NOT EXISTS sis_transporte_modal (
  cMTransp INT NOT NULL PRIMARY KEY,
  MODAL_TRANSPORTE VARCHAR(40),
  SIT_REG CHAR(1)
);

-- Administrator types: the list of the administrator's register combo, and
-- the names a stored type code (cRSADM) is shown by. Both keep the same codes.
CREATE TABLE IF NOT EXISTS SIS_RS_ADMINISTRADORA_IDTIPO (
  IDtRS INT NOT NULL PRIMARY KEY,
  TIPO_ADM VARCHAR(40),
  SIT_REG CHAR(1)
);
CREATE TABLE IF NOT EXISTS sis_rs_administradora_tipo (
  cRSADM INT NOT NULL PRIMARY KEY,
  TIPO_RSADM VARCHAR(40),
  SIT_REG CHAR(1)
);
