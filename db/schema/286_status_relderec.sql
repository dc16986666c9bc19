-- The statuses of the receipts and repairs (DEREC) process that the
-- services and stock queries offer as their status filter.
CREATE TABLE IF NOT EXISTS ztr_status_relderec (
  SPS INT NOT NULL PRIMARY KEY,
  STATUS VARCHAR(100),
  SIT_REG CHAR(1)
);
