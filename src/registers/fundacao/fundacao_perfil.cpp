// The foundation: the legal-entity template with its own values. Its
// operations are recognised by their process numbers, whatever their option
// texts read in the catalogue.
#include "registers/fundacao/fundacao.h"
#include "registers/common/numeracao_compacta.h"

namespace korv {

const PerfilCadastro &perfilFundacao() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(21, 498, "SIS_FRMCADASTRO_FUNDACAO", "CADASTRO FUNDACAO", 918, 920, 919);
        // A pick of the IE indicator puts the CNPJ box first in the tab order
        // and leaves the focus where it is.
        p.indicadorCnpjPrimeiro = true;
        p.indicadorLevaAoCnpj = false;
        // The template's live-search label, the caption of the record's key, and
        // the member's own entity type kept by the display.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
        // The address shows every code beside its name: the city's, the
        // country's, the state's and the street kind's.
        p.codigosDoEnderecoVisiveis = true;
        p.codigosUfELogradouroVisiveis = true;
        p.tipoDoMembroNaExibicao = true;
        // Its list statement has no ordering clause: the sort combo is read by no routine.
        p.ordemDaPesquisaLida = false;
        // The consult and the repair move no focus, nor does the pick of a
        // search kind: the focus stays where the choice left it.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // Its operations combo takes typed text; only a choice from the list acts.
        p.operacoes.digitavel = true;
        // So do the complement kind and, in the search, the search kind, the
        // direct search's field and the sort.
        combosTomamTexto(p);
        // The label takes every key; the main contact refuses only the comma.
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::SemVirgula;
        // Never a head office nor a branch: the insert writes no head-office
        // key, and an update leaves the branch name as stored.
        p.textos.cmzNuloNaInclusao = true;
        p.nomeFilialNaAlteracao = false;
        numeracaoCompacta(p);
        // The key handlers and the hidden consult button of this screen,
        // under their own codes.
        for (const auto &[nome, numero] : std::initializer_list<std::pair<const char *, int>>{
                 {"CMBCADASTRO_KeyPress", 3}, {"CMBPESQUISA_KeyPress", 4}, {"CMBSELPESQUISA_KeyPress", 5},
                 {"BTCONSULTA_Click", 15}, {"TXTOPCAO_KeyPress", 30}, {"MSKCNPJ_KeyPress", 37},
                 {"MSKFAX_KeyPress", 38}, {"MSKTELEFONE_KeyPress", 40}, {"TXTCOMPLEMENTO_KeyPress", 49},
                 {"TXTCONTATOPRINCIPAL_KeyPress", 50}, {"TXTEMAIL_KeyPress", 51}, {"TXTNUMERO_KeyPress", 53},
                 {"TXTFANTASIA_KeyPress", 55}, {"TXTNOMECLIENTE_KeyPress", 56}, {"TXTSITE_KeyPress", 77},
                 {"MSKFONE_PESQUISA_KeyPress", 78}, {"MSKCNPJ_PESQUISA_KeyPress", 79}})
            p.rotinas.insert(QString::fromLatin1(nome), {numero, QString()});
        p.rotinas.insert(QStringLiteral("CMBCLASSE_KeyPress"), {82, QStringLiteral("CmbClasse_KeyPress")});
        p.tituloDesenho = QStringLiteral("CADASTRO DE FUNDACAO");
        // The client register's help, menu, dates and boxes (shared with its twin).
        regrasDoModeloCliente(p);
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DA FUNDAÇÃO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DA FUNDAÇÃO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.quadroDados = QStringLiteral("DADOS DA FUNDAÇÃO");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL - NOME DA FUNDAÇÃO");
        t.legendas = {{QStringLiteral("TXTFANTASIA"), QStringLiteral("NOME FANTASIA - 40 caracteres")},
                      {QStringLiteral("TXTETIQUETA"), QStringLiteral("ETIQUETA 10 caracteres")}};
        t.rotuloReferencia = QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO ");
        // The display leaves the IE label as the class switch captioned it.
        t.rotuloIEExibido = QStringLiteral("I.E:");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA FUNDAÇÃO DO CADASTRO ?");
        // A control dropped onto the data frame: the reminder answers only to
        // the public body's include text, which this screen's list does not hold.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComOperacao = QStringLiteral("IRS13-CADASTRAR ORGAOPUBLICO");
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // No sub-screen calls it back, the contact register never: its lists
        // change when a record is shown again.
        p.listasAposGravar = p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The start guidance stays on the help line while it searches.
        p.ajudaNaPesquisa = true;
        // The reference point and the dates close the data frame.
        p.outrosNosDados = true;
        // The display reads no last contact: its label keeps what it showed.
        p.colunasNaoExibidas = {QStringLiteral("DT_UCTO")};
        // On the screen and shown in no mode: the consult button, whose
        // routine loads nothing.
        p.botoesNuncaMostrados = {botaoConsulta()};
        // The load's entity type and register kind.
        p.idtRSNaCarga = QStringLiteral("21");
        p.idcRSNaCarga = QStringLiteral("1");
        // A postal code with no complement kind of its own shows "S/COMPLEMENTO"
        // with that kind's code.
        p.codigoComplementoMantidoNoCep = false;
        // A record shown is laid out by the class reaction, which puts the
        // indicator and the CNPJ first in the tab order, before its documents
        // are written.
        p.classeRefeitaNaExibicao = true;
        // A record shown keeps its complement in sight for a kind other than
        // "S/COMPLEMENTO": the complement list's refill before the display hid
        // the box.
        p.complementoNaExibicao = PerfilCadastro::ComplementoNaExibicao::PorNome;
        // A species or complement kind picked takes the key of the first row
        // of the name shown.
        p.especieECampoPeloNome = true;
        p.complementoPeloNome = true;
        // The species key shown is the species row's: one that names none shows as none.
        p.especieDaJuncao = true;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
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
