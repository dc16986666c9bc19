#include "settings/ligar.h"

#include "core/esquema.h"
#include "session/acesso_supervisor.h"
#include "settings/fiscal_telas.h"
#include "settings/modulo_configuracao_dados.h"
#include "settings/modulo_telas.h"
#include "ui/registro_telas.h"

namespace korv {

namespace {

// Their settings are read by every station of the firm: the screens open
// for the supervisor only, as the general settings do (and check again
// before they write).
template <class T>
void registrar(const char *nome) {
    registrarTela(QString::fromLatin1(nome), [] {
        if (!exigirSupervisor()) return;
        mostrarModal(&tela<T>());
    });
}

}  // namespace

// The module settings screens, found by class name by the supervisor panel,
// the forms menu and the installation chain.
void ligarModulos() {
    // The rows keyed by the company code that earlier saves stored under the
    // firm's own code (the two differ on a cluster's numbering).
    registrarSemeador(QStringLiteral("CONFDRU_CRS_EMPRESA"), Base::Principal, [](Conexao &c) {
        QStringList tabelas;
        int n = 0;
        const modulos::PerfilModulo *ps = modulos::perfis(&n);
        for (int i = 0; i < n; ++i)
            if (ps[i].tabela && qstrcmp(ps[i].chave, "CRS") == 0 && !tabelas.contains(QLatin1String(ps[i].tabela)))
                tabelas << QLatin1String(ps[i].tabela);
        modulos::moverLinhasParaOCodigoDaEmpresa(c, tabelas);
    });
    registrar<SIS_FRMCONFESTOQUE>("SIS_FRMCONFESTOQUE");
    registrar<SIS_FRMCONFCOMPRA>("SIS_FRMCONFCOMPRA");
    registrar<SIS_FRMCONFVENDAS>("SIS_FRMCONFVENDAS");
    registrar<SIS_FRMCONFFINANCEIRO>("SIS_FRMCONFFINANCEIRO");
    registrar<SIS_FRMCONFFATURAMENTO>("SIS_FRMCONFFATURAMENTO");
    registrar<SIS_FRMCONFIGURACAO_SERVAT>("SIS_FRMCONFIGURACAO_SERVAT");
    registrar<SIS_FRMCONFDEREC>("SIS_FRMCONFDEREC");
    registrar<SIS_FRMCONFCTRLQ>("SIS_FRMCONFCTRLQ");
    registrar<SIS_FRMCONFCTRLP>("SIS_FRMCONFCTRLP");
    registrar<SIS_FRMCONFADM>("SIS_FRMCONFADM");
    registrar<SIS_FRMCONFIGURACAO_FISCAL>("SIS_FRMCONFIGURACAO_FISCAL");
    // The forms menu knows the fiscal screen by its short name.
    registrar<SIS_FRMCONFIGURACAO_FISCAL>("SIS_FRMCONFFISCAL");
    registrar<SIS_FRMCONF_SPED>("SIS_FRMCONF_SPED");
    registrar<SIS_FRMCONF_CSMIDOR_FRTCX>("SIS_FRMCONF_CSMIDOR_FRTCX");
    registrar<SIS_FRMCONF_SGI>("SIS_FRMCONF_SGI");
    registrar<SIS_FRMCONF_CSMIDOR_RET>("SIS_FRMCONF_CSMIDOR_RET");
    registrar<SIS_FRMCONF_GWEBSEFAZ>("SIS_FRMCONF_GWEBSEFAZ");
    registrar<SIS_FRMCONF_CONTAB>("SIS_FRMCONF_CONTAB");
    registrar<SIS_FRMCONF_FERRAMENTARIA>("SIS_FRMCONF_FERRAMENTARIA");
    registrar<SIS_FRMCONF_CHAOFABR>("SIS_FRMCONF_CHAOFABR");
}

}  // namespace korv
