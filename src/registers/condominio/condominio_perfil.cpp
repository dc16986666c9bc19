// The condominium: the legal-entity template with its condominium type,
// its page "OUTROS" and the phone already known asked about.
#include "registers/condominio/condominio.h"

#include "core/banco.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"

#include <QFormLayout>

namespace korv {

QVector<QPair<qint32, QString>> processosCondominio() {
    return {{27, QStringLiteral("IRS09-CADASTRAR CONDOMINIO")},
            {40, QStringLiteral("CRS09-CONSULTAR CONDOMINIO")},
            {53, QStringLiteral("ERS09-MANUTENÇÃO CONDOMINIO")}};
}

const PerfilCadastro &perfilCondominio() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(15, 186, "SIS_FRMCADASTRO_CONDOMINIO", "CADASTRO CONDOMINIO", 27, 40, 53);
        usarTipoProprio(p, QStringLiteral("TIPO DE CONDOMINIO"), QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CONDOMINIO !"));
        // Its kind check reads the kind combo: one left empty refuses the save.
        p.cadastroVazioRecusado = true;
        // Always a company: no class, CPF or RG.
        p.documentos = ModeloDocumento::Empresa;
        p.classes = {QStringLiteral("PESSOA JURIDICA")};
        p.classeNova = QStringLiteral("PESSOA JURIDICA");
        // Its rows keep no class: the save writes none.
        p.classeGravada = false;
        p.tituloDesenho = QStringLiteral("CADASTRO DE CONDOMINIO");
        // Its load writes its own spelling of "not ready" into the panel's flag.
        p.prontaNaCarga = QStringLiteral("NAO");
        // Its entity type and the plain kind are in their labels from the load on.
        p.identidadeDaCarga = true;
        // The key of the record shown is held in a hidden label.
        p.chaveNaTela = false;
        // The start empties the key, the operation and search combos, the
        // search text, main contact, e-mail, IE, number, the two dates, the
        // state, the postal code, phone, fax and CNPJ; the name, trade name,
        // site, complement, the type and the "OUTROS" page stay.
        p.limposNoInicio = {QStringLiteral("LBLCRS"),      QStringLiteral("CMBSEL"),
                            QStringLiteral("CMBOPCAO"),    QStringLiteral("TXTPESQUISA"),
                            QStringLiteral("TXTCONTATOPRINCIPAL"), QStringLiteral("TXTEMAIL"),
                            QStringLiteral("TXTIE"),       QStringLiteral("TXTNUMERO"),
                            QStringLiteral("LblDtAtualizacao"), QStringLiteral("LblDtCadastro"),
                            QStringLiteral("LBLUF"),       QStringLiteral("MSKCEP"),
                            QStringLiteral("MSKTELEFONE"), QStringLiteral("MSKFAX"),
                            QStringLiteral("MSKCNPJ")};
        // Its exit leaves the panel's ready flag as it is.
        p.prontaAoSair.clear();
        p.prefixoErro = QStringLiteral("S186");
        p.formatoLocal = FormatoLocal::Compacto;
        p.menu.clear();  // no popup menu
        p.itensMenu.clear();
        p.ajudaDaTabela = true;
        p.contextoAjuda = QStringLiteral("CDCONDOMINIO");
        // The channels list ends in an untitled, empty column.
        p.colunaVaziaComunicacao = true;
        operacoesPorTexto(p, processosCondominio());
        // The texts are what the buttons, the search and the save compare; the
        // mode follows the process number.
        p.operacoes.porTexto = false;
        // The save inserts only under the include's option text and updates
        // the record shown under any other.
        p.operacoes.gravacaoPeloTexto = true;
        criteriosDoModelo(p, {QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CODIGO"),
                              QStringLiteral("FONE"), QStringLiteral("INSCR.ESTADUAL")});
        TextosCadastro &t = p.textos;
        // The include stamps its time and user only; no save stamps a date or a status.
        p.status.gravado = false;
        t.dataAtualizadaNaInclusao = false;
        t.dataAtualizadaNaAlteracao = false;
        t.dataCadastroNaInclusao = false;
        t.dataUltimoContatoNaInclusao = false;
        // Nor a head-office key.
        t.cmzNuloNaInclusao = true;
        // The display leaves the date of the last change as it was.
        t.dataAtualizadaExibida = false;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO CONDOMINIO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO CLIENTE ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO CONDOMINIO OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR "
            "UM NOVO CONDOMINIO NO CADASTRO ");
        t.abaDados = QStringLiteral("DADOS");
        t.abaEndereco = QStringLiteral("ENDEREÇO");
        t.abaInfo = QStringLiteral("INFORMAÇOES");
        t.abaOutros = QStringLiteral("OUTROS");
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        // The display only marks the stored IE's option; the IE box is not locked nor opened by it.
        p.opcaoIESoMarcadaNaExibicao = true;
        // The display writes the IE and marks its option; the pair's visibility stays as it was.
        p.opcoesIEVisiveisNaExibicao = false;
        // The display writes no LBLIDtRS.
        p.tipoDoMembroNaExibicao = true;
        // The display does not read the date of the last contact.
        p.colunasNaoExibidas << QStringLiteral("DT_UCTO");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONDOMINIO DO CADASTRO ?");
        t.mensagemContatos = QStringLiteral("APOS FAZER O CADASTRO INICIAL DO CONDOMINIO ,VOCE PODE ENTRAR NO CADASTRO NOVAMENTE "
                                            ",ATRAVES DA OPÇÃO DE MANUTENÇÃO , E ACRESCENTAR NOVOS CONTATOS ,TELEFONES E "
                                            "MEIOS DE COMUNICAÇÃO.");
        // The phone is checked by the screen itself (with a question); no fax check here.
        t.dupTelefone.clear();
        t.dupFax.clear();
        // The search list shows a phone saved blank as stored, with its mask;
        // its name column combo takes a typed text (one naming no column
        // filters nothing) and has no routine of its own for a pick.
        p.foneVazioComMascara = true;
        p.campoDiretoDigitavel = true;
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // Starting the search or picking its way moves no focus: it stays on
        // the operation or the way chosen (a search kind's box still takes it).
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // The result grid keeps the record's key as its fixed first column.
        p.colunaFixaNaGrade = true;
        // So does the order combo.
        p.listasDigitaveis << QStringLiteral("CMBORDENAR");
        // The type list has no key rule either: it takes a typed text (its
        // type block lets the code go with it).
        p.listasDigitaveis << QStringLiteral("CMBTIPOCONDOMINIO");
        // A postal code shown leaves the tab order as it is.
        p.numeroNaOrdemAposCep = PerfilCadastro::NumeroNaOrdem::Nunca;
        // Nor does Enter on a postal code move the focus.
        p.focoAposCep = PerfilCadastro::FocoAposCep::Nenhum;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"AJUSTAR_GRIDSELRAZAO", 2, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 3, "CARREGAR_GRIDDADOS"}, {"INICIAR_TELA", 4}, {"CARREGAR_COMBO", 5},
            {"LIMPAR_CAMPOS", 6}, {"BTAJUDA_Click", 7}, {"BTCancel_Click", 9}, {"BTCEP_Click", 10},
            {"BtAlterar_Click", 11}, {"BTCONTATO_Click", 12}, {"btexcluir_Click", 13, "BtExcluir_Click"},
            {"BTPESQUISAR_Click", 17}, {"BTSAIR_Click", 19}, {"CONSISTE", 20}, {"BTSALVAR_Click", 21},
            {"CMBCOMPLEMENTO_Click", 24}, {"CMBCOMPLEMENTO_KeyPress", 25}, {"CmbOpcao_Click", 30, "CMBOPCAO_Click"},
            {"CMBOPCAO_KeyPress", 31}, {"CMBPESQUISA_KeyPress", 32}, {"CMBSEL_Click", 33}, {"CMBSEL_KeyPress", 34},
            {"CMBSELPESQUISA_KeyPress", 35}, {"CMBSELPESQUISA_Click", 36},
            {"CMBCADASTRO_Click", 37, "CMBTIPOCONDOMINIO_Click"}, {"MOSTRAR_DADOS", 38}, {"MSKCEP_KeyPress", 39},
            {"MSKCEP_PESQUISA_KeyPress", 40}, {"MSKFONE_PESQUISA_KeyPress", 41}, {"MSKCNPJ_PESQUISA_KeyPress", 42},
            {"MSKCPF_PESQUISA_KeyPress", 43}, {"TXTOPCAO_KeyPress", 44}, {"MSKTELEFONE_KeyPress", 45},
            {"MSKTELEFONE_LostFocus", 46}, {"MSKCNPJ_LostFocus", 47}, {"AJUSTAR_GRIDCONTATO", 48},
            {"CARREGAR_GRIDCONTATO", 49}, {"MOSTRAR_OBJETOS", 50}, {"MOSTRAR_CEP", 51}, {"GRIDDADOS_Click", 52},
            {"OPTIE_Click", 53}, {"OPTISENTO_Click", 54}, {"MOSTRAR_BOTOES", 55}, {"AJUSTAR_GRIDCOM", 56},
            {"CARREGAR_GRIDCOM", 57}, {"AJUSTAR_GRIDFONE", 58}, {"CARREGAR_GRIDFONE", 59},
            {"GRAVAR", 60, "GRAVAR_SIS_PRODUTO"}, {"TXTFANTASIA_KeyPress", 61}, {"TXTNOMECLIENTE_KeyPress", 62},
            {"TXTPESQUISA_Change", 63}, {"TXTPESQUISA_KeyPress", 64}, {"BTCOMUNICAÇÃO_Click", 70},
            {"BTTELEFONE_Click", 71}});
        for (const auto &l : {std::pair{"LBLMNOMEPRODUTO_Click", "S09065"}, std::pair{"OPTFIM_Click", "S09066"},
                              std::pair{"OPTQQPARTE_Click", "S09067"}, std::pair{"OPTCOMECA_Click", "S09068"},
                              std::pair{"LBLLIMPARPESQUISA_Click", "S09069"}})
            p.locaisProprios.insert(QString::fromLatin1(l.first), QString::fromLatin1(l.second));
        // Key rules and leave checks of its own.
        p.teclasIE = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::Livre;
        p.ieAoSair = false;
        p.emailAoSair = false;
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"MSKCNPJ", "TXTIE", "TXTCONTATOPRINCIPAL", "MSKFAX", "TXTEMAIL", "TXTSITE", "TXTNUMERO",
                              "TXTCOMPLEMENTO"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // A postal code whose large user names no kind shows "S/COMPLEMENTO"
        // with that kind's code: the kind picked before, kept, would have the
        // save ask for its complement in the box the display hid.
        p.codigoComplementoMantidoNoCep = false;
        // No label is kept: no box for it, and no save writes one.
        p.etiquetaNaTela = false;
        p.colunasNaoGuardadas << QStringLiteral("ETIQUETA");
        // Nor a head-office key: no save writes CMZ, which the type's choice
        // would otherwise set to 0 under an alteration.
        p.colunasNaoGuardadas << QStringLiteral("CMZ");
        // The reference point is on the page "OUTROS", in its frame of that
        // name; the dates close the data frame (the screen places them).
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // A deletion in the phone, channel or contact screen calls it not back.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The print button and the record navigation frame are on the
        // screen, hidden in every mode; neither does anything. There is no
        // consult button.
        p.botoesNuncaMostrados = {{QStringLiteral("BtImp"), QStringLiteral("Im&primir")}};
        p.quadroMovimento = botoesDeMovimento() << QStringLiteral("LBLREGISTRO");
        return p;
    }();
    return p;
}

}  // namespace korv
