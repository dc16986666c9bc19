-- Users of the system: name, the legal entity the user stands for (IDtRS,
-- CRS), status (855 created, 856 password, 857 released, 858 blocked).
CREATE TABLE IF NOT EXISTS SIS_SRS_USUARIO (
  CUS %PK%,
  NOME VARCHAR(100),
  IDtRS INT,
  cRS INT,
  CF_CAD INT,
  SPS INT,
  DT_EM DATE,
  HR_EM TIME,
  SIT_REG CHAR(1)
);
