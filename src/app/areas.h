#pragma once
// The areas' wiring, each published by its area: one registration routine
// per area registers its screens (registrarTela) and seeders
// (registrarSemeador).
#include "address/ligar.h"
#include "catalogue/ligar.h"
#include "messaging/ligar.h"
#include "produtos/ligar.h"
#include "registers/cliente/ligar.h"
#include "registers/empresa/ligar.h"
#include "registers/common/ligar.h"
#include "registers/fornecedor/ligar.h"
#include "registers/fornecedor_estrangeiro/ligar.h"
#include "registers/administradora/ligar.h"
#include "registers/juridica/ligar.h"
#include "registers/transportadora/ligar.h"
#include "registers/funcionario/ligar.h"
#include "compras/ligar.h"
#include "subrazao/ligar.h"
#include "registers/prestador/ligar.h"
#include "registers/fonte_renda/ligar.h"
#include "servicedesk/ligar.h"
#include "session/ligar.h"
#include "settings/ligar.h"
