#pragma once
// Session globals shared by every screen and routine.
#include <QString>

namespace korv {

extern long USUARIO_ATUAL;        // the logged-in user's code
extern QString DATA_SISTEMA;      // session date, dd/mm/yyyy
extern QString DATA_SISTEMA_SQL;  // session date, yyyy-mm-dd
extern QString TELA_PRONTA;       // panel-active flag: "SIM", "NAO" or "NÃO"
extern QString TELA_CHAMADORA;    // opener's display name or context text
extern QString TELA_ORIGEM;
extern QString TELA_ATUAL;
extern QString MODO_TELA_SALVO;
extern QString MODO_TELA_ORIGEM;
extern QString LOCAL_ERRO;
extern QString ROTINA_ERRO;
extern QString FLAG_CONSISTE;
extern int CFS_ATUAL;             // form number of the panel

// The installation's settings record: filled by the panel's start-up from
// the installation record and the registered firm, and by the settings
// loaders from the settings tables.
struct ConfiguracaoSistema {
    QString EMPRESA;      // firm name
    QString CODIGO_E;     // the firm's company code (key CRS of the module settings)
    QString SUPERVISOR;   // supervisor's name
    QString PAIS;         // country name
    QString MOEDAPADRAO;  // currency name
    QString IDIOMA;       // language name
    QString SIT_MESGER;   // messenger flag: "S" shows MENSAGER in the panel's caption
    QString MENSAGER;     // messenger text
    QString ACESSO;       // access type: "S" a networked installation
};
extern ConfiguracaoSistema CONFIGURACAO_SISTEMA;
// Installation option the installation wizard sets ("S" or empty).
extern QString OPCOES_INSTALACAO;
// Which supplier-type register is in use.
extern QString CADASTRO_FORNECEDOR_ATUAL;

// Clears every session global (start of a run, tests).
void reiniciarGlobais();

}  // namespace korv
