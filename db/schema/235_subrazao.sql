-- Role sub-register: the tables of its roles (cashier, seller, technician,
-- ...) are declared by the program from its map of roles; the supervisor
-- and executive-manager tables are read when access levels are granted.

-- Partners: the partner register's row (name, phone, site, e-mail, contact)
-- and the role sub-register's partner role row (name, start date) share this
-- table; each screen writes its own columns.
CREATE TABLE IF NOT EXISTS SIS_SRS_PARCEIRO (
  cPARCER %PK%,
  IDtRS SMALLINT,
  cRS INT,
  NOME VARCHAR(30),
  DT_INI DATE,
  NOME_PARCEIRO VARCHAR(30),
  FONE VARCHAR(10),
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
  FONE VARCHAR(10),
  SITE VARCHAR(30),
  EMAIL VARCHAR(30),
  CONTATO VARCHAR(30),
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
