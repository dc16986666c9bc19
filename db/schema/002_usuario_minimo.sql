-- Users: the name that the error report and the panel read.
CREATE TABLE IF NOT EXISTS SIS_SRS_USUARIO (
  CUS %PK%,
  NOME VARCHAR(100),
  IDtRS INT,
  cRS INT,
  SPS INT,
  DT_EM DATE,
  HR_EM TIME,
  SIT_REG CHAR(1)
);
