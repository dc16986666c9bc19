-- The pending items of the receiving and repair department and the tables
-- of the other modules that their reports join to them. This program only
-- reads them, but the work table of the grouped view, which it fills.

-- Pending items: one row per item of a receiving record.
CREATE TABLE IF NOT EXISTS fiscal_lfrelretorno (
  IDRNF %PK%,
  RMR INT,
  IDpRNF INT,
  ITEM INT,
  SUBITEM INT,
  NR_OS INT,
  IDtRS SMALLINT,
  CRS INT,
  CMZ INT,
  NR_NFE INT,
  DT_NFE DATE,
  vNFE DECIMAL(15,2),
  CFOP VARCHAR(10),
  CCSP INT,
  CODPROD INT,
  CTRL_INTERNO VARCHAR(30),
  SERIE_PECA VARCHAR(60),
  DM VARCHAR(10),
  SIT_ITEM VARCHAR(40),
  NR_OCC INT,
  SPS INT,
  NR_FISCAL INT,
  DT_EM DATE,
  OCC VARCHAR(40),
  REGISTRO INT,
  SIT_REG CHAR(1),
  PN_CLIENTE VARCHAR(30)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_LFRELRETORNO_OS ON fiscal_lfrelretorno (NR_OS);
CREATE INDEX IF NOT EXISTS IX_FISCAL_LFRELRETORNO_RS ON fiscal_lfrelretorno (IDtRS, CRS);

-- Service orders (what the reports, the developer console and the user
-- manual's workflow grid read) and their positions. SERIE_PECA is the
-- part's serial, CODPROD its product, RMR the receiving protocol it came
-- in with, CCSP its cost-centre account.
CREATE TABLE IF NOT EXISTS OS (
  NR_OS %PK%,
  DT_EM DATE,
  PARTNUMBER VARCHAR(60),
  CTRL_INTERNO VARCHAR(20),
  CRS INT,
  NR_NFE INT,
  SIT_REG CHAR(1),
  SERIAL_CLIENTE VARCHAR(60),
  SERIE_PECA VARCHAR(60),
  CODPROD INT,
  RMR INT,
  CCSP INT
);
CREATE INDEX IF NOT EXISTS IX_OS_PARTNUMBER ON OS (PARTNUMBER, CTRL_INTERNO);

CREATE TABLE IF NOT EXISTS os_arquivo_posicao (
  ID %PK%,
  NR_OS INT,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_OS_ARQUIVO_POSICAO_OS ON os_arquivo_posicao (NR_OS);

-- Cost-centre accounts of the service orders.
CREATE TABLE IF NOT EXISTS OSZTR_CONTA (
  cCSP INT NOT NULL PRIMARY KEY,
  NOME_CCSP VARCHAR(100),
  SIT_REG CHAR(1)
);

-- Dispatch and receiving records by service order.
CREATE TABLE IF NOT EXISTS derec_rmx_reldados (
  ID %PK%,
  OS_ADECLI INT,
  OS_UTIL INT,
  RMX INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_DEREC_RMX_RELDADOS_OS ON derec_rmx_reldados (OS_UTIL);

CREATE TABLE IF NOT EXISTS derec_rme_reldados (
  ID %PK%,
  OS_UTIL INT,
  RME INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_DEREC_RME_RELDADOS_OS ON derec_rme_reldados (OS_UTIL);

-- Control documents, their items, kinds and protocols.
CREATE TABLE IF NOT EXISTS derec_ctrls_idtipo (
  IDtCTRLS INT NOT NULL PRIMARY KEY,
  TIPO_CTRLS VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS derec_ctrls (
  NR_CTRLS %PK%,
  IDtCTRLS INT,
  NR_ERM INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS derec_ctrls_arqpedido (
  ID %PK%,
  NR_FISCAL INT,
  NR_CTRLS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_DEREC_CTRLS_ARQPEDIDO_LF ON derec_ctrls_arqpedido (NR_FISCAL);

CREATE TABLE IF NOT EXISTS derec_ctrls_protocolo (
  NR_ERM %PK%,
  DT_FIN DATE,
  HR_FIN TIME,
  SIT_REG CHAR(1)
);

-- The fiscal link of outgoing goods.
CREATE TABLE IF NOT EXISTS fiscal_arqlf_arqsaida (
  ID %PK%,
  NR_FISCAL INT,
  RMX INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_ARQSAIDA_LF ON fiscal_arqlf_arqsaida (NR_FISCAL);

-- Work table of the grouped views: one row per group of a run, each run
-- keyed by its user (CUS) and its own key (EXECUCAO), so two runs never
-- see each other's groups.
CREATE TABLE IF NOT EXISTS zxtemp_relderec (
  idTerd %PK%,
  CUS INT,
  EXECUCAO VARCHAR(40),
  ITEM INT,
  CODPROD INT,
  RAZAO_SOCIAL VARCHAR(150),
  CRS INT,
  PN_CLIENTE VARCHAR(30),
  NOME_PRODUTO VARCHAR(150),
  NR_NFE INT,
  DT_NFE DATE,
  QTDE INT,
  CCSP INT,
  SIT_ITEM VARCHAR(40),
  cSetor INT,
  UF CHAR(2),
  SPS INT,
  SIT_REG CHAR(1),
  SETSERV INT
);
CREATE INDEX IF NOT EXISTS IX_ZXTEMP_RELDEREC_EXECUCAO ON zxtemp_relderec (CUS, EXECUCAO);
