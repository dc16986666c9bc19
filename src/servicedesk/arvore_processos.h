#pragma once
// The process-tree picker lives with the screen framework, so that the
// session-log release screen places it too.
#include "ui/arvore_processos.h"
