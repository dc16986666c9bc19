-- Main panel: currency and language tables of the registered firm, and the
-- installation's time server.

CREATE TABLE IF NOT EXISTS ZTR_MOEDA (
  cMOEDA INT NOT NULL PRIMARY KEY,
  MOEDA VARCHAR(60),
  SIGLA VARCHAR(10),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS ZTR_IDIOMA (
  cIDIOMA INT NOT NULL PRIMARY KEY,
  IDIOMA VARCHAR(60),
  SIT_REG CHAR(1)
);

-- The time server whose clock gives the session date of a networked
-- installation (REDE 'S' in the installation record): a host name or
-- address, or a Windows computer name written with two backslashes.
CREATE TABLE IF NOT EXISTS KORVANDE_SERVIDOR_HORA (
  NR_SERVIDOR %PK%,
  cRSS INT,
  SERVIDOR VARCHAR(120),
  SIT_REG CHAR(1)
);
