-- The entities' addresses by postal-code key, read by the check that a
-- postal code in use is not deleted. Made again at every start so that it
-- follows the register tables that hold an address.
DROP VIEW IF EXISTS SIS_RS;
CREATE VIEW SIS_RS AS
  SELECT IDcep AS IDCEP, RAZAO_SOCIAL FROM SIS_RS_CLIENTE;
