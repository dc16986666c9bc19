-- Internal messages between users: one row per message, addressed to the
-- user cUS_Dest and written by the user CUS. Status 925 new, 926 read,
-- 928 archived; SIT_REG 'X' when deleted. The sender of a message that
-- comes from a register keeps its entity type and key (IDtRS_REMT, CRS_REMT).
CREATE TABLE IF NOT EXISTS SIS_CORREIO (
  NR_MSG %PK%,
  cUS_Dest INT,
  IDtREMT SMALLINT,
  NOME_REDATOR VARCHAR(100),
  NOME_EMITENTE VARCHAR(150),
  ASSUNTO VARCHAR(150),
  TEXTO TEXT,
  IDcep INT,
  NUMERO VARCHAR(10),
  COMPLEMENTO VARCHAR(30),
  sMSG SMALLINT,
  IDtRS_REMT SMALLINT,
  CRS_REMT INT,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_CORREIO_DEST ON SIS_CORREIO (cUS_Dest, SPS, SIT_REG);
