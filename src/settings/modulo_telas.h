#pragma once
// The ten module settings screens, each a profile of the module settings frame.
#include "settings/modulo_configuracao.h"

namespace korv::modulos {

// Every profile, by class name (registration, tests).
const PerfilModulo *perfis(int *n);

}  // namespace korv::modulos

namespace korv {

// Settings of stock.
class SIS_FRMCONFESTOQUE : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFESTOQUE();
};

// Settings of purchasing.
class SIS_FRMCONFCOMPRA : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFCOMPRA();
};

// Settings of sales.
class SIS_FRMCONFVENDAS : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFVENDAS();
};

// Settings of finance, with the financial operation kinds.
class SIS_FRMCONFFINANCEIRO : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFFINANCEIRO();
};

// Settings of billing.
class SIS_FRMCONFFATURAMENTO : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFFATURAMENTO();
};

// Settings of technical service.
class SIS_FRMCONFIGURACAO_SERVAT : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFIGURACAO_SERVAT();
};

// Settings of receiving and dispatch.
class SIS_FRMCONFDEREC : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFDEREC();
};

// Settings of quality control (the receiving row without the outgoing document options).
class SIS_FRMCONFCTRLQ : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFCTRLQ();
};

// Settings of production control (as quality control).
class SIS_FRMCONFCTRLP : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFCTRLP();
};

// Settings of administration (as quality control).
class SIS_FRMCONFADM : public ModuloConfiguracao {
    Q_OBJECT
public:
    SIS_FRMCONFADM();
};

}  // namespace korv
