// The trade union: the legal-entity template with its own values.
// Operations are recognised by their process numbers.
#include "registers/common/numeracao_compacta.h"
#include "registers/sindicato/sindicato.h"

namespace korv {

PerfilCadastro modeloSindicato(int idtRS, int cfs, const char *classe, const char *nomeTela, const char *rotuloEspecie,
                               qint32 incluir, qint32 consultar, qint32 reparar) {
    PerfilCadastro p = modeloJuridico(idtRS, cfs, classe, nomeTela, incluir, consultar, reparar);
    // Its entity type and the plain kind are in their labels from the load on.
    p.identidadeDaCarga = true;
    numeracaoCompacta(p);
    segundoLayout(p, QString::fromUtf8(rotuloEspecie));
    // The kind check reads the kind combo: one left empty refuses the save.
    p.cadastroVazioRecusado = true;
    // Showing a record runs the IE option's click before the IE is written:
    // the box goes first in the tab order.
    p.opcaoIEPeloCliqueNaExibicao = true;
    // The species on a row of its own: the data frame keeps the window at
    // the size its load gives it.
    p.especieEmLinhaPropria = true;
    // Its operations combo takes typed text; only a choice from the list acts.
    p.operacoes.digitavel = true;
    // So do the species and, as on the other members, the complement kind,
    // the search kind, the direct search's field (a typed text picks no
    // field) and the sort; only a pick runs their click rule.
    p.listasDigitaveis = {QStringLiteral("CMBESPECIE")};
    combosTomamTexto(p);
    p.rotinas.insert(QStringLiteral("CMBESPECIE_Click"), {81, QStringLiteral("CMBESPECIE_Click ")});
    p.rotinas.remove(QStringLiteral("CmbClasse_Click"));
    p.rotinas.remove(QStringLiteral("CMBINDICADORIE_Click"));
    p.rotinas.insert(QStringLiteral("TXTSITE_KeyPress"), {77, {}});
    p.rotinas.insert(QStringLiteral("BTCONTATO_Click"), {16, QStringLiteral("BTCONTATO_Click ")});
    p.rotinas.insert(QStringLiteral("CARREGAR_GRIDCONTATO"), {59, QStringLiteral("CARREGA_GRIDCONTATO")});
    p.rotinas.insert(QStringLiteral("OPTIE_Click"), {47, {}});
    p.rotinas.insert(QStringLiteral("OPTISENTO_Click"), {48, {}});
    // The key handlers and the hidden consult button, under their own codes;
    // the three pick-only lists' handlers record no routine name.
    for (const auto &[nome, numero] : std::initializer_list<std::pair<const char *, int>>{
             {"CMBCADASTRO_KeyPress", 3}, {"CMBPESQUISA_KeyPress", 4}, {"CMBSELPESQUISA_KeyPress", 5},
             {"BTCONSULTA_Click", 15}, {"TXTOPCAO_KeyPress", 30}, {"MSKCNPJ_KeyPress", 37}, {"MSKFAX_KeyPress", 38},
             {"MSKTELEFONE_KeyPress", 40}, {"TXTCOMPLEMENTO_KeyPress", 49}, {"TXTEMAIL_KeyPress", 51},
             {"TXTNUMERO_KeyPress", 53}, {"TXTFANTASIA_KeyPress", 55}, {"TXTNOMECLIENTE_KeyPress", 56},
             {"MSKFONE_PESQUISA_KeyPress", 78}})
        p.rotinas.insert(QString::fromLatin1(nome), {numero, QString()});
    p.rotinas.insert(QStringLiteral("MSKCNPJ_PESQUISA_KeyPress"), {79, QStringLiteral("MSKCNPJ_PESQUISA_KeyPress ")});
    p.rotinasSemNome = {QStringLiteral("CMBCADASTRO_KeyPress"), QStringLiteral("CMBPESQUISA_KeyPress"),
                        QStringLiteral("CMBSELPESQUISA_KeyPress")};
    // The sort combo is offered and read by no routine: the list keeps the
    // order the search gives it.
    p.ordemDaPesquisaLida = false;
    // "CODIGO" lists the records at the postal code of that key.
    codigoPeloCep(p.criterios);
    // The display leaves the member's own entity type in LBLIDtRS, whatever
    // the row holds: its lists are read under that type.
    p.tipoDoMembroNaExibicao = true;
    // The species key shown is the species row's: one that names none shows as none.
    p.especieDaJuncao = true;
    // The "CEP" search compares the code Enter in its box found; a code typed
    // and not confirmed compares nothing.
    p.cepDaPesquisaPeloEnter = true;
    // The IE box has no key rule of its own: every key reaches it and Enter
    // leaves the focus in it.
    p.caixas.insert(QStringLiteral("TXTIE"), semRegraPropria());
    // The search grid shows a phone saved blank as stored, with its mask;
    // the channels list carries a fifth column, captionless and never filled.
    p.foneVazioComMascara = true;
    p.colunaVaziaComunicacao = true;
    // Its row of buttons: delete, cancel, alter, save, search.
    p.ordemBotoes = {QStringLiteral("BtExcluir"), p.nomeCancelar, QStringLiteral("BTALTERAR"), QStringLiteral("BtSalvar"),
                     QStringLiteral("BTPESQUISAR")};
    // Its records are never branches: an update leaves the branch name as stored.
    p.nomeFilialNaAlteracao = false;
    p.ajudaDaTabela = true;
    p.itensMenu = {QStringLiteral("CEP")};
    p.textos.quadroDados = QStringLiteral("DADOS DO CLIENTE");
    p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
    p.textos.legendas = {{QStringLiteral("TXTFANTASIA"), QStringLiteral("NOME FANTASIA - 40 caracteres")},
                         {QStringLiteral("TXTETIQUETA"), QStringLiteral("ETIQUETA 10 caracteres")}};
    // The include stamps its date (the computer's), time and user; no save
    // stamps the date of change or of the last contact, nor a status.
    p.datasDoRelogio = true;
    p.textos.dataAtualizadaNaInclusao = false;
    p.textos.dataAtualizadaNaAlteracao = false;
    p.textos.dataUltimoContatoNaInclusao = false;
    // A new record shows today as its last contact too, among the dates.
    p.ultimoContatoVisivel = true;
    p.textos.dataUltimoContatoNova = true;
    p.status.gravado = false;
    // Never a head office nor a branch: the insert writes no head-office key.
    p.textos.cmzNuloNaInclusao = true;
    // The display reads no last contact: its label keeps what it showed.
    p.colunasNaoExibidas = {QStringLiteral("DT_UCTO")};
    // A street's postal code found with Enter leads to the number under the
    // include only, whatever the box holds.
    p.focoAposCep = PerfilCadastro::FocoAposCep::NumeroNaInclusao;
    // The address shows the city's and the country's codes.
    p.codigosDoEnderecoVisiveis = true;
    // The address and information pages hold their frames with no tab bar of their own.
    p.abasInternasSoComVarias = true;
    // The client's names: the menu's title and item, and the live-search label.
    p.tituloMenu = QStringLiteral("MENU CLIENTE");
    p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
    p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
    // The result grid keeps the record's key as its fixed first column.
    p.colunaFixaNaGrade = true;
    // The dates close the data frame.
    p.outrosNosDados = true;
    // Its help line is yellow.
    p.corAjuda = QStringLiteral("yellow");
    return p;
}

const PerfilCadastro &perfilSindicato() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloSindicato(25, 519, "SIS_FRMCADASTRO_SINDICATO", "CADASTRO SINDICATO",
                                            "ESPECIE DE SINDICATO", 996, 998, 997);
        p.tituloDesenho = QStringLiteral("CADASTRO DE SINDICATO");
        // Its screen has no main-contact box: no save writes the column, nor
        // does the display fill the box.
        p.colunasNaoGuardadas = {QStringLiteral("CONTATO_PRINCIPAL")};
        TextosCadastro &t = p.textos;
        // No class switch: the documents' labels keep their design captions.
        t.rotulosDocumento = {QStringLiteral("CNPJ"), QStringLiteral("IE")};
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO SINDICATO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO SINDICATO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.rotuloNome = QStringLiteral("RAZAO SOCIAL-NOME DO SINDICATO 60 caracteres");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SINDICATO DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO SINDICATO");
        // Key rules and leave checks of its own.
        p.teclasIE = FiltroTexto::Livre;
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.ieAoSair = false;
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // Neither the phone and channel sub-screens nor the contact register's
        // save call it back: its lists change when a record is shown again.
        // (A deleted contact is read again.)
        p.listasAposGravar = PerfilCadastro::ListasRecarregadas::nenhuma();
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas{false, false, true};
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

// Its species are seed rows with fixed codes; here its
// operations in the catalogue and its one register type.
MembroJuridico membroSindicato() {
    return {perfilSindicato,
            {},
            {{996, QStringLiteral("IRS08-CADASTRAR SINDICATO")},
             {997, QStringLiteral("ERS08-MANUTENÇÃO SINDICATO")},
             {998, QStringLiteral("CRS08-CONSULTAR SINDICATO")}},
            QStringLiteral("ESTE SINDICATO"),
            {QStringLiteral("RAZAO")}};
}

}  // namespace korv
