-- Trade unions (25) and estate agents (24): their species, seeded with
-- their codes (an estate agent's class follows the code). Their main and
-- type tables are declared by the registers themselves.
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
