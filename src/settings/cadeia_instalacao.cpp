#include "settings/cadeia_instalacao.h"

#include "ui/registro_telas.h"

namespace korv {

namespace {

struct Passo {
    EtapaInstalacao etapa;
    QString OpcoesInstalacao::*opcao;
    const char *tela;
};

// The fiscal-note step is the fiscal settings screen.
const Passo PASSOS[] = {
    {EtapaInstalacao::Estoque, &OpcoesInstalacao::OPCAO_ESTOQUE, "SIS_FRMCONFESTOQUE"},
    {EtapaInstalacao::Vendas, &OpcoesInstalacao::OPCAO_VENDAS, "SIS_FRMCONFVENDAS"},
    {EtapaInstalacao::NotaFiscal, &OpcoesInstalacao::OPCAO_NOTAFISCAL, "SIS_FRMCONFIGURACAO_FISCAL"},
    {EtapaInstalacao::Financeiro, &OpcoesInstalacao::OPCAO_FINANCEIRO, "SIS_FRMCONFFINANCEIRO"},
    {EtapaInstalacao::Estatistica, &OpcoesInstalacao::OPCAO_ESTATISTICA, "SIS_FRMCONFESTATISTICA"},
    {EtapaInstalacao::Banco, &OpcoesInstalacao::OPCAO_BANCO, "SIS_FRMCONFBANCODADOS"},
};

}  // namespace

OpcoesInstalacao &opcoesInstalacao() {
    static OpcoesInstalacao o;
    return o;
}

QString proximaTelaInstalacao(EtapaInstalacao depois) {
    for (const Passo &p : PASSOS)
        // A settings screen this program does not have yet is passed over,
        // so that the chain still ends in the main panel.
        if (int(p.etapa) > int(depois) && opcoesInstalacao().*p.opcao == QLatin1String("S") &&
            telaRegistrada(QString::fromLatin1(p.tela)))
            return QString::fromLatin1(p.tela);
    return QStringLiteral("ABERTURA");
}

void SEGUIR_CADEIA_INSTALACAO(EtapaInstalacao depois) { abrirTela(proximaTelaInstalacao(depois)); }

}  // namespace korv
