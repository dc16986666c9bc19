-- Read log of the internal messages: the first read and the latest archive.
CREATE TABLE IF NOT EXISTS SIS_CORREIO_ARQPOSICAO (
  ID_POSICAO %PK%,
  NR_MSG INT,
  DT_LER DATE,
  HR_LER TIME,
  DT_ARQ DATE,
  HR_ARQ TIME,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_CORREIO_ARQPOSICAO_MSG ON SIS_CORREIO_ARQPOSICAO (NR_MSG, SIT_REG);

-- Kinds of sender of a message and priorities (reference data).
CREATE TABLE IF NOT EXISTS sis_correio_idremetente (
  IDtREMT SMALLINT NOT NULL PRIMARY KEY,
  TIPO_REMETENTE VARCHAR(60),
  SEL CHAR(1),
  SIT_REG CHAR(1)
);
CREATE TABLE IF NOT EXISTS sis_correio_statusmsg (
  sMSG SMALLINT NOT NULL PRIMARY KEY,
  STATUS_MSG VARCHAR(60),
  SIT_REG CHAR(1)
);

-- Users to be told of events of the suite's other programs (event IDtAS).
CREATE TABLE IF NOT EXISTS sis_correio_sistema_usuario (
  ID %PK%,
  IDtAS VARCHAR(5),
  cUS_Dest VARCHAR(10),
  DESTINATARIO VARCHAR(100),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_CORREIO_SISTEMA_USUARIO ON sis_correio_sistema_usuario (IDtAS, cUS_Dest);

-- Personal contact book: each row belongs to the user CF.
CREATE TABLE IF NOT EXISTS SIS_AGENDA (
  NR_CONTATO %PK%,
  CF INT,
  DT_CADE DATE,
  DT_ATUALIZACAO DATE,
  RAZAO_SOCIAL VARCHAR(150),
  APELIDO VARCHAR(60),
  TIPO_CONTATO CHAR(1),
  ENDERECO VARCHAR(150),
  CEP VARCHAR(9),
  BAIRRO VARCHAR(80),
  CIDADE VARCHAR(80),
  ESTADO VARCHAR(2),
  DDD VARCHAR(4),
  FAX VARCHAR(11),
  teleFONE VARCHAR(11),
  CELULAR VARCHAR(11),
  BIP VARCHAR(15),
  EMAIL VARCHAR(80)
);
CREATE INDEX IF NOT EXISTS IX_SIS_AGENDA_CF ON SIS_AGENDA (CF, APELIDO);

-- Names of the tasks that service messages hand out; any user renames or
-- deletes a task. A task is its code and its name only.
CREATE TABLE IF NOT EXISTS SIS_TAREFA (
  CODIGO_TAREFA %PK%,
  NOME_TAREFA VARCHAR(60)
);
