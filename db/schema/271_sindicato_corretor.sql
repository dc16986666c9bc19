-- Trade unions (25) and estate agents (24): their species and the register
-- types behind their register-kind combo. Their main tables are declared by
-- the registers themselves.
CREATE TABLE IF NOT EXISTS SIS_RS_SINDICATO_ESPECIE (
  IDeRS %PK%,
  ESPECIE_RS VARCHAR(40),
  SIT_REG CHAR(1)
);
CREATE TABLE IF NOT EXISTS SIS_RS_AGIMOBILIARIO_ESPECIE (
  IDeRS %PK%,
  ESPECIE_RS VARCHAR(40),
  SIT_REG CHAR(1)
);
CREATE TABLE IF NOT EXISTS SIS_RS_SINDICATO_TIPO (
  cRSorgP %PK%,
  TIPO_RSorgP VARCHAR(40),
  SIT_REG CHAR(1)
);
CREATE TABLE IF NOT EXISTS SIS_RS_AGIMOBILIARIO_TIPO (
  cRSorgP %PK%,
  TIPO_RSorgP VARCHAR(40),
  SIT_REG CHAR(1)
);
