/*
 * Holds the storage and starting values of the session globals, and the one routine that puts them
 * all back to those values.
 */
#include "core/globais.h"

#include "core/contador_geral.h"
#include "core/faturamento_atual.h"

namespace korv {

long USUARIO_ATUAL = 0;
QString DATA_SISTEMA;
QString DATA_SISTEMA_SQL;
QString TELA_PRONTA;
QString TELA_CHAMADORA;
QString TELA_ORIGEM;
QString TELA_ATUAL;
QString MODO_TELA_SALVO;
QString MODO_TELA_ORIGEM;
QString LOCAL_ERRO;
QString ROTINA_ERRO;
QString FLAG_CONSISTE;
QString AJUDA_CADASTRO;
int CFS_ATUAL = 0;
qint16 CONTADOR_GERAL = 0;
qint32 CONTADOR_IMPRESSAO = 0;
qint32 NR_FAT_ATUAL = 0;
ConfiguracaoSistema CONFIGURACAO_SISTEMA;
DadosEmpresa DADOS_EMPRESA;
OpcoesInstalacao OPCOES_INSTALACAO;
QString CADASTRO_FORNECEDOR_ATUAL;

void reiniciarGlobais() {
    USUARIO_ATUAL = 0;
    CFS_ATUAL = 0;
    CONTADOR_GERAL = 0;
    CONTADOR_IMPRESSAO = 0;
    NR_FAT_ATUAL = 0;
    // The list holds addresses so that clear() reaches the globals themselves; a new string global
    // must be added here or it keeps its old value.
    for (QString *s : {&DATA_SISTEMA, &DATA_SISTEMA_SQL, &TELA_PRONTA, &TELA_CHAMADORA, &TELA_ORIGEM,
                       &TELA_ATUAL, &MODO_TELA_SALVO, &MODO_TELA_ORIGEM, &LOCAL_ERRO, &ROTINA_ERRO,
                       &FLAG_CONSISTE, &AJUDA_CADASTRO, &CADASTRO_FORNECEDOR_ATUAL})
        s->clear();
    // A fresh struct brings back the member defaults, so a field added there needs no line here.
    CONFIGURACAO_SISTEMA = ConfiguracaoSistema{};
    DADOS_EMPRESA = DadosEmpresa{};
    OPCOES_INSTALACAO = OpcoesInstalacao{};
}

}  // namespace korv
