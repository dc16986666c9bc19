-- Goods receiving of the suite: the receiving protocols (RMR), their kinds
-- with the departments their material goes to, their positions in the
-- release queue, and the receiving settings row.

-- IDtRMERC the kind of goods receipt, IDtRMR the protocol kind, SPS the
-- status (001 to 049 while pending), DT_EM the entry date.
CREATE TABLE IF NOT EXISTS DEREC_RMR (
  RMR %PK%,
  IDtRMERC SMALLINT,
  IDtRMR SMALLINT,
  SPS INT,
  DT_EM DATE,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_DEREC_RMR_SPS ON DEREC_RMR (SIT_REG, SPS);

-- Department flags ('S' or 'N'): production control, quality control,
-- stock, laboratory, tooling.
CREATE TABLE IF NOT EXISTS derec_rmr_idtipo (
  IDtRMR SMALLINT NOT NULL PRIMARY KEY,
  TIPO_RMR VARCHAR(60),
  CTRLP CHAR(1),
  CTRLQ CHAR(1),
  ESTQ CHAR(1),
  LABO CHAR(1),
  FERR CHAR(1),
  SIT_REG CHAR(1)
);

-- DT_ERMR the protocol's emission date; SIT_RMR 'P' pending.
CREATE TABLE IF NOT EXISTS DEREC_RMR_POSICAO (
  ID %PK%,
  RMR INT,
  DT_ERMR DATE,
  SPS INT,
  SIT_RMR CHAR(1),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_DEREC_RMR_POSICAO_RMR ON DEREC_RMR_POSICAO (RMR);

CREATE TABLE IF NOT EXISTS sis_rs_cliente_especifico_qvt (
  ID %PK%,
  CRS INT,
  QVT VARCHAR(60),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_RS_CLIENTE_ESPECIFICO_QVT_CRS ON sis_rs_cliente_especifico_qvt (CRS);

-- The receiving and dispatch settings, one row per company (settings
-- database): packing checklist ("SIM"/"NAO"), day limits of the RME and
-- RMR protocols, pre-note issue type, packer's hourly rate, and the
-- outgoing fiscal document options ('S'/'N').
CREATE TABLE IF NOT EXISTS CONFDRU_DEREC (
  CRS INT NOT NULL PRIMARY KEY,
  CKL_EMB VARCHAR(3),
  DIAS_RME INT,
  DIAS_RMR INT,
  Te_PRNF SMALLINT,
  vHREMB DECIMAL(15,2),
  RDFe CHAR(1),
  RDFe_LD CHAR(1),
  RDFe_LDVOL CHAR(1)
);
