-- Role sub-register: one table per role of an employee (cashier, seller,
-- technician, ...), alike but for the name of the key column. The supervisor
-- and executive-manager tables are read when access levels are granted.

CREATE TABLE IF NOT EXISTS sis_srs_caixa (
  cCXA %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_caixa_RS ON sis_srs_caixa (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_vendedor (
  CF_VDA %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_vendedor_RS ON sis_srs_vendedor (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_tecnico (
  CF_TEC %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_tecnico_RS ON sis_srs_tecnico (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_embalador (
  CF_EMB %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_embalador_RS ON sis_srs_embalador (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_comprador (
  CF_CPRA %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_comprador_RS ON sis_srs_comprador (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_motorista (
  CF_CV %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_motorista_RS ON sis_srs_motorista (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_adm (
  CF_ADM %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_adm_RS ON sis_srs_adm (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_zelador (
  CF_ZLD %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_zelador_RS ON sis_srs_zelador (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_sindico (
  CF_SDC %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_sindico_RS ON sis_srs_sindico (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_atendente (
  CF_ATDTE %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_atendente_RS ON sis_srs_atendente (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_gerente (
  CF_GER %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_gerente_RS ON sis_srs_gerente (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_gestor (
  CF_GST %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_gestor_RS ON sis_srs_gestor (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_supervisor (
  CF_SPS %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_supervisor_RS ON sis_srs_supervisor (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_analista (
  CF_ADS %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_analista_RS ON sis_srs_analista (cRS, SIT_REG);

CREATE TABLE IF NOT EXISTS sis_srs_ti (
  CF_TI %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_sis_srs_ti_RS ON sis_srs_ti (cRS, SIT_REG);

-- Partners: the partner register's row (name, phone, site, e-mail, contact)
-- and the role sub-register's partner role row (name, start date) share this
-- table; each screen writes its own columns.
CREATE TABLE IF NOT EXISTS SIS_SRS_PARCEIRO (
  CPARCER %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  NOME_PARCEIRO VARCHAR(30),
  FONE VARCHAR(9),
  SITE VARCHAR(30),
  EMAIL VARCHAR(30),
  CONTATO VARCHAR(30),
  SPS INT,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SIT_REG CHAR(1)
);

-- Credit-restriction agencies.
CREATE TABLE IF NOT EXISTS SIS_SRS_ORGAORESTRICAO (
  cORGR %PK%,
  NOME_ORGAO VARCHAR(30),
  FONE VARCHAR(9),
  SITE VARCHAR(30),
  EMAIL VARCHAR(30),
  CONTATO VARCHAR(30),
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
