// The guest register: the person layout of the legal-entity template.
#include "registers/convidado/convidado.h"

#include "core/banco.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/tipo_proprio.h"

#include <QMenu>

namespace korv {

const PerfilCadastro &perfilConvidado() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloPessoa(13, 187, "SIS_FRMCADASTRO_CONVIDADO", "CADASTRO CONVIDADO", 28, 41, 54);
        // Its chain never writes the key label: a new record keeps it empty.
        p.chaveZeroNaVerificacao = false;
        p.tituloDesenho = QStringLiteral("CADASTRO DE CONVIDADO");
        // Its entity type and the plain kind are in their labels from the load on.
        p.identidadeDaCarga = true;
        // The start empties the key, the operation and search combos, the
        // name, trade name, RG, number, complement, main contact, the address
        // labels, the three dates, the postal code and the CPF; the e-mail,
        // site, reference, phone, fax, birthday and exemption options stay.
        p.limposNoInicio = {QStringLiteral("LBLCRS"),         QStringLiteral("CMBSEL"),
                            QStringLiteral("CMBOPCAO"),       QStringLiteral("LBLBAIRRO"),
                            QStringLiteral("TXTCOMPLEMENTO"), QStringLiteral("TXTCONTATOPRINCIPAL"),
                            QStringLiteral("LBLENDERECO"),    QStringLiteral("TXTFANTASIA"),
                            QStringLiteral("TXTNOMECLIENTE"), QStringLiteral("TXTNUMERO"),
                            QStringLiteral("TXTRG"),          QStringLiteral("LblDtAtualizacao"),
                            QStringLiteral("LblDtCadastro"),  QStringLiteral("LBLUF"),
                            QStringLiteral("LBLDTULTIMOCONTATO"), QStringLiteral("LBLCIDADE"),
                            QStringLiteral("LBLREGIAOCIDADE"), QStringLiteral("MSKCEP"),
                            QStringLiteral("MSKCPF")};
        // The client's popup menu, whose third item opens nothing.
        p.tituloMenu = QStringLiteral("MENU CLIENTE");
        p.prefixoItensMenu = QStringLiteral("MNU_FRMCACCLI_");
        p.itensMenu = {QStringLiteral("CEP"), QStringLiteral("CONTATO"), QStringLiteral("CONDOMINIO")};
        // The reference, the birthday and the dates close the data frame.
        p.outrosNosDados = true;
        // The address and information pages hold their frames with no tab bar of their own.
        p.abasInternasSoComVarias = true;
        p.prefixoErro = QStringLiteral("S187");
        p.formatoLocal = FormatoLocal::Compacto;
        p.ajudaDaTabela = true;
        // Its help is the client register's.
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // The channels list keeps its fifth column, untitled and never filled.
        p.colunaVaziaComunicacao = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // The display writes the kind only, not LBLIDtRS.
        p.tipoDoMembroNaExibicao = true;
        // A deletion in the sub-screens reloads none of the lists.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        p.colunaReferencia = QStringLiteral("REFERENCIA_CONVIDADO");
        // Its rows keep no class: every guest is a person.
        p.classeGravada = false;
        // Nor the IE indicator: a guest has no state registration.
        p.indicadorIE = false;
        operacoesPorTexto(p, {{28, QStringLiteral("IRS10-CADASTRAR CONVIDADO")},
                              {41, QStringLiteral("CRS10-CONSULTAR CONVIDADO")},
                              {54, QStringLiteral("ERS10-MANUTENÇÃO CONVIDADO")}});
        // The chosen operation sets its mode by its process number; the texts
        // are compared where the screen reads the option itself.
        p.operacoes.porTexto = false;
        // The save inserts only under the include's option text.
        p.operacoes.gravacaoPeloTexto = true;
        TextosCadastro &t = p.textos;
        // A new record gets no head-office key.
        t.cmzNuloNaInclusao = true;
        t.nome = QStringLiteral("É Obrigatório Informar o Nome do Convidado !");
        t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CONVIDADO !");
        // An empty number goes first in the tab order, the focus staying; a
        // street's postal code does the same under every operation.
        p.numeroVazioSoNaOrdem = true;
        p.paginaNumeroVazio = 1;
        // A search option picked moves no focus.
        p.focoNaPesquisa = false;
        p.numeroNaOrdemAposCep = PerfilCadastro::NumeroNaOrdem::Sempre;
        // Enter on a postal code only opens the number, the focus staying in the code box.
        p.focoAposCep = PerfilCadastro::FocoAposCep::Nenhum;
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONVIDADO DO CADASTRO ?");
        const QString sair = QStringLiteral("BTSAIR"), cancelar = p.nomeCancelar, salvar = QStringLiteral("BtSalvar");
        p.botoes = {{{QStringLiteral("INICIAR")}, {sair}, {}},
                    {{QStringLiteral("INCLUIR")}, {cancelar, sair, salvar}, {}},
                    {{QStringLiteral("ALTERAR")}, {salvar, cancelar}, {}},
                    {{QStringLiteral("CONSULTAR"), QStringLiteral("REPARAR")}, {cancelar}, {}},
                    {{QStringLiteral("SEL")}, {cancelar, sair}, {QStringLiteral("BTALTERAR"), QStringLiteral("BtExcluir")}}};
        p.modosPesquisa = {QStringLiteral("DIRETO GRID"), QStringLiteral("OUTROS"), QStringLiteral("CIDADE/BAIRRO")};
        // The guest's search kinds; the advertising channel compares nothing
        // (a guest keeps none).
        const QStringList kinds{QStringLiteral("CEP"),           QStringLiteral("CPF"),
                                QStringLiteral("CODIGO"),        QStringLiteral("ENDEREÇO_RUA"),
                                QStringLiteral("ENDEREÇO_NR"),   QStringLiteral("ENDEREÇO_COMPL"),
                                QStringLiteral("FONE"),          QStringLiteral("NOME-RAZAO SOCIAL"),
                                QStringLiteral("NOME-FANTASIA"), QStringLiteral("NOME-ETIQUETA"),
                                QStringLiteral("PROPAGANDA"),    QStringLiteral("RG")};
        criteriosDoModelo(p, kinds);
        // "CODIGO" lists the guests at the postal code of that key.
        codigoPeloCep(p.criterios);
        // The list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"MOSTRAR_OBJETOS", 2}, {"INICIAR_TELA", 4},
            {"CARREGAR_COMBO", 5}, {"LIMPAR_CAMPOS", 6}, {"BTAJUDA_Click", 7}, {"BTCancel_Click", 8},
            {"BTCEP_Click", 9}, {"CMBLOGRADOURO_CST_Click", 10}, {"CMBBAIRRO_CST_Click", 11},
            {"CMBOPCAO_KeyPress", 12}, {"CMBSEL_KeyPress", 13}, {"BTCONSULTA_Click", 14},
            {"BTCONTATO_Click", 15, "BTCONTATO_Click "}, {"btexcluir_Click", 17, "BtExcluir_Click"},
            {"CMBCIDADE_CST_Click", 18}, {"BTSAIR_Click", 21}, {"CONSISTE", 22}, {"BTSALVAR_Click", 23},
            {"CMBCOMPLEMENTO_Click", 24}, {"CmbOpcao_Click", 25}, {"CMBSEL_Click", 26},
            {"MSKCEP_PESQUISA_KeyPress", 27}, {"MOSTRAR_DADOS", 28}, {"GRIDDADOS_Click", 30},
            {"MNU_CEP_Click", 31, "MNU_FRMCACCLI_CEP_Click"}, {"MNU_CONTATO_Click", 32, "MNU_FRMCACCLI_CONTATO_Click "},
            {"MSKCEP_KeyPress", 33}, {"MOSTRAR_CEP", 34}, {"MSKCPF_KeyPress", 35}, {"MSKCPF_LostFocus", 36},
            {"MSKFAX_KeyPress", 37}, {"OPTFIM_Click", 38}, {"OPTIE_Click", 39}, {"OPTISENTO_Click", 40},
            {"OPTQQPARTE_Click", 41}, {"OPTCOMECA_Click", 42}, {"LBLLIMPARPESQUISA_Click", 43},
            {"TXTEMAIL_LostFocus", 45}, {"AJUSTAR_GRIDCONTATO", 50}, {"CARREGAR_GRIDCONTATO", 51, "CARREGA_GRIDCONTATO"},
            {"MOSTRAR_BOTOES", 52}, {"TXTPESQUISA_KeyPress", 56}, {"AJUSTAR_GRIDSELRAZAO", 57, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 58, "CARREGAR_GRIDDADOS"}, {"AJUSTAR_GRIDFONE", 60}, {"CARREGAR_GRIDFONE", 61},
            {"AJUSTAR_GRIDCOM", 62}, {"CARREGAR_GRIDCOM", 63}, {"BTCOMUNICAÇÃO_Click", 64}, {"BTTELEFONE_Click", 65},
            {"CMBPESQUISA_Click", 66}, {"CMBSELPESQUISA_Click", 67}, {"GRAVAR", 68, "GRAVAR_SIS_RS_CONVIDADO"},
            {"MSKFONE_PESQUISA_KeyPress", 69}, {"MSKCNPJ_PESQUISA_KeyPress", 70, "MSKCNPJ_PESQUISA_KeyPress "},
            {"MSKCPF_PESQUISA_KeyPress", 71}, {"TXTOPCAO_KeyPress", 72}, {"BTLIMPARPESQUISA_Click", 73},
            {"BTPESQUISAR_Click", 74}, {"BtAlterar_Click", 75}});
        // Key rules and leave checks of its own.
        p.teclasContato = FiltroTexto::Livre;
        p.nomeReferencia = QStringLiteral("TXTREFERENCIA");
        // The direct search's field takes typed text, as its combos do.
        p.campoDiretoDigitavel = true;
        // The direct search runs on Enter only, never as its text changes.
        p.pesquisaViva = false;
        // Its place search: a new state keeps the neighbourhood list.
        p.bairroMantidoNaEscolhaDoEstado = true;
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"TXTCONTATOPRINCIPAL", "MSKTELEFONE", "TXTEMAIL", "TXTSITE"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // Enter in the complement moves on, to the main contact on the information page.
        p.caixas.insert(QStringLiteral("TXTCOMPLEMENTO"), {FiltroTexto::Padrao, QStringLiteral("TXTCONTATOPRINCIPAL")});
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // The complement kind takes a typed name, which the save takes as picked.
        p.listasDigitaveis << QStringLiteral("CMBCOMPLEMENTO");
        // So do the search's sort, column and value lists: only a pick runs their rule.
        p.listasDigitaveis << QStringLiteral("CMBORDENAR") << QStringLiteral("CMBSELPESQUISA") << QStringLiteral("CMBPESQUISA");
        // And its place lists: a name typed there counts at the search as picked.
        p.listasDigitaveis << QStringLiteral("CMBESTADO_CST") << QStringLiteral("CMBCIDADE_CST")
                           << QStringLiteral("CMBBAIRRO_CST") << QStringLiteral("CMBLOGRADOURO_CST");
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        return p;
    }();
    return p;
}

}  // namespace korv
