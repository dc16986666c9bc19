-- The entities' addresses by postal-code key, read by the check that a
-- postal code in use is not deleted. Created once: dropping it at every
-- start would fail the statements of the stations already running. A new
-- definition (when more registers hold an address) needs its own step.
CREATE VIEW IF NOT EXISTS SIS_RS AS
  SELECT IDcep AS IDCEP, RAZAO_SOCIAL FROM SIS_RS_CLIENTE;
