#pragma once
#include <QString>

namespace korv {

// Registers every area's screens and seeders. Each area adds one line.
void ligarAreas();

// Prepares the embedded default or checks the configured databases, then
// creates what is missing of the schema. False (after a message) when the
// databases cannot be reached.
bool prepararInstalacao();

// The first screen of a run.
int iniciarPrograma();

}  // namespace korv
