#pragma once
// The compact fiscal settings screens of the suite's modules: one layout on
// the installation's fiscal settings row, each module a profile of the
// module settings frame (identity, start panel, catalogue procedure).
#include "settings/modulo_configuracao.h"

namespace korv::modulos {

// Every compact fiscal profile (registration, tests).
const PerfilModulo *perfisFiscais(int *n);
// The full fiscal settings screen's profile.
const PerfilModulo &perfilFiscalCompleto();

}  // namespace korv::modulos

namespace korv {

// The full fiscal settings screen: tax regime and rates, document kind, NF-e
// and NFS-e settings, fiscal release of goods, SPED fields.
class SIS_FRMCONFIGURACAO_FISCAL : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFIGURACAO_FISCAL();
};

// SPED, front till, integrated management, back office, NF-e web-service
// gateway, accounting, tool shop and shop floor.
class SIS_FRMCONF_SPED : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONF_SPED();
};
class SIS_FRMCONF_CSMIDOR_FRTCX : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONF_CSMIDOR_FRTCX();
};
class SIS_FRMCONF_SGI : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONF_SGI();
};
class SIS_FRMCONF_CSMIDOR_RET : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONF_CSMIDOR_RET();
};
class SIS_FRMCONF_GWEBSEFAZ : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONF_GWEBSEFAZ();
};
class SIS_FRMCONF_CONTAB : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONF_CONTAB();
};
class SIS_FRMCONF_FERRAMENTARIA : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONF_FERRAMENTARIA();
};
class SIS_FRMCONF_CHAOFABR : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONF_CHAOFABR();
};

}  // namespace korv
