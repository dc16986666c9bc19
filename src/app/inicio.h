#pragma once
#include <QString>

namespace korv {

// Registers every area's screens and seeders. Each area adds one line.
void ligarAreas();

// Prepares the embedded default or checks the configured databases and
// their schema's stamp (the embedded database brings its schema up to
// date itself). False (after a message) when the databases cannot be
// reached or a shared server's schema must first be updated by its
// administrator.
bool prepararInstalacao();

// The first screen of a run.
int iniciarPrograma();

}  // namespace korv
