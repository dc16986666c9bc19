// The foundation: the legal-entity template with its own values. Its
// operations are recognised by their process numbers, whatever their option
// texts read in the catalogue.
#include "registers/fundacao/fundacao.h"
#include "registers/common/numeracao_compacta.h"

namespace korv {

const PerfilCadastro &perfilFundacao() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(21, 498, "SIS_FRMCADASTRO_FUNDACAO", "CADASTRO FUNDACAO", 918, 920, 919);
        // Its operations combo takes typed text; only a choice from the list acts.
        p.operacoes.digitavel = true;
        // The label takes every key; the main contact refuses only the comma.
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::SemVirgula;
        numeracaoCompacta(p);
        p.tituloDesenho = QStringLiteral("CADASTRO DE FUNDACAO");
        // Its help button opens the client register's help.
        p.ajudaDaTabela = true;
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // Its popup menu is the client's, with the postal-code item alone.
        p.tituloMenu = QStringLiteral("MENU CLIENTE");
        p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
        p.itensMenu = {QStringLiteral("CEP")};
        // The data page shows the last-contact date: a new record shows the
        // session's date there; the insert stamps no last contact.
        p.ultimoContatoVisivel = true;
        p.textos.dataUltimoContatoNova = true;
        p.textos.dataUltimoContatoNaInclusao = false;
        // Its saves stamp the computer's date, not the session's.
        p.datasDoRelogio = true;
        // The search grid shows a phone saved blank as stored, with its mask;
        // the channel list carries a fifth column, captionless and never filled.
        p.foneVazioComMascara = true;
        p.colunaVaziaComunicacao = true;
        // The IE box has no key rule of its own: every key reaches it and Enter does nothing.
        p.caixas.insert(QStringLiteral("TXTIE"), semRegraPropria());
        // The species comes only from a pick: every typed key is refused.
        p.caixas.insert(QStringLiteral("CMBCADASTRO"), {FiltroTexto::Nenhuma, std::nullopt});
        // Neither the status nor, on an update, the class and the IE indicator are written here.
        p.status.gravado = false;
        p.classeEIndicadorSoNaInclusao = true;
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DA FUNDAÇÃO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DA FUNDAÇÃO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.quadroDados = QStringLiteral("DADOS DA FUNDAÇÃO");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA FUNDAÇÃO DO CADASTRO ?");
        return p;
    }();
    return p;
}

MembroJuridico membroFundacao() {
    return {perfilFundacao,
            {QStringLiteral("FUNDAÇÃO PRIVADA"), QStringLiteral("FUNDAÇÃO PUBLICA"), QStringLiteral("FUNDAÇÃO DE APOIO")},
            {{918, QStringLiteral("IRS08-CADASTRAR FUNDAÇÃO")},
             {919, QStringLiteral("ERS08-MANUTENÇÃO FUNDAÇÃO")},
             {920, QStringLiteral("CRS08-CONSULTAR FUNDAÇÃO")}},
            QStringLiteral("ESTA FUNDAÇÃO")};
}

}  // namespace korv
