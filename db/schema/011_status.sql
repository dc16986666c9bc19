-- Status dictionary: code, text, type and the process that moves a record
-- out of the status.
CREATE TABLE IF NOT EXISTS ZTR_STATUS (
  SPS INT NOT NULL PRIMARY KEY,
  STATUS VARCHAR(100),
  TIPO VARCHAR(40),
  IDsps INT,
  DETALHE VARCHAR(500),
  OUT_PSE INT,
  SIT_REG CHAR(1)
);
