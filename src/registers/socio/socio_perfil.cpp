// The partner-shareholder register: the person layout of the legal-entity
// template, persons or companies, with the shares block.
#include "registers/socio/socio.h"

#include "core/banco.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/campo_decimal.h"

#include <QFormLayout>
#include <QGridLayout>

namespace korv {

const PerfilCadastro &perfilSocio() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloPessoa(7, 190, "SIS_FRMCADASTRO_SOCIO", "CADASTRO SOCIO", 24, 37, 50, true);
        p.tituloDesenho = QStringLiteral("CADASTRO DE SOCIO");
        // Its option texts, compared where the screen reads the option itself
        // (the buttons offered on a record shown, the search's filters, the
        // number box after a postal code); the mode and the save follow the
        // process number.
        OperacoesCadastro &o = p.operacoes;
        o.textoIncluir = QStringLiteral("IRS06-CADASTRAR SOCIO");
        o.textoConsultar = QStringLiteral("CRS06-CONSULTAR SOCIO");
        o.textoManutencao = QStringLiteral("ERS06-MANUTENÇÃO SOCIO");
        // Its entity type and the plain kind are in their labels from the load on.
        p.identidadeDaCarga = true;
        // The start empties the key, the operation and search combos and the
        // search texts, the name, trade name, label, e-mail, share, RG,
        // number, complement, main contact, the address labels, the three
        // dates, the postal code and the CPF; the share capital, IE, CNPJ,
        // mobile, phone, birthday, the office box, the indicator and the
        // options stay.
        p.limposNoInicio = {
            QStringLiteral("LBLCRS"),        QStringLiteral("CMBSEL"),         QStringLiteral("CMBOPCAO"),
            QStringLiteral("TXTFANTASIA"),   QStringLiteral("TXTETIQUETA"),    QStringLiteral("TXTEMAIL"),
            QStringLiteral("TXTNOMECLIENTE"), QStringLiteral("TXTNUMERO"),     QStringLiteral("TXTOPCAO"),
            QStringLiteral("TXTPERCENTUAL"), QStringLiteral("TXTPESQUISA"),    QStringLiteral("TXTRG"),
            QStringLiteral("TXTCOMPLEMENTO"), QStringLiteral("TXTCONTATOPRINCIPAL"), QStringLiteral("LBLENDERECO"),
            QStringLiteral("LBLBAIRRO"),     QStringLiteral("LBLCSTMATRIZ"),   QStringLiteral("LblDtAtualizacao"),
            QStringLiteral("LblDtCadastro"), QStringLiteral("LBLUF"),          QStringLiteral("LBLDTULTIMOCONTATO"),
            QStringLiteral("LBLCIDADE"),     QStringLiteral("LBLREGIAOCIDADE"), QStringLiteral("MSKCEP"),
            QStringLiteral("MSKCPF")};
        // The birthday and the dates close the data frame.
        p.outrosNosDados = true;
        // The address and information pages hold their frames with no tab bar of their own.
        p.abasInternasSoComVarias = true;
        p.prefixoErro = QStringLiteral("S190");
        p.formatoLocal = FormatoLocal::Compacto;
        p.menu.clear();  // no popup menu
        p.itensMenu.clear();
        p.ajudaDaTabela = true;
        // Its help is the client register's.
        p.contextoAjuda = QStringLiteral("CADASTRO CLIENTE");
        // The channels list keeps its fifth column, untitled and never filled.
        p.colunaVaziaComunicacao = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // A deletion in the sub-screens reloads none of the lists.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        TextosCadastro &t = p.textos;
        // A new record gets no head-office key.
        t.cmzNuloNaInclusao = true;
        t.dataUltimoContatoNova = true;
        t.nome = QStringLiteral("É Obrigatório Informar o Nome do SOCIO !");
        t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO SOCIO !");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SOCIO DO CADASTRO ?");
        t.fantasia.clear();  // a trade name is not asked for
        // The shares: both asked for, and each must be a number ("12,5", "1.234,56")
        // that its column holds (DECIMAL(9,4) and DECIMAL(15,2)). One left empty
        // shows the address page, as the checks before it; one that is no
        // number shows the data page, where the two boxes stand.
        const QString pct = QStringLiteral("PartSoc"), cap = QStringLiteral("vCAPSOCIAL");
        p.verificacoes = {
            verificacaoDecimalVazio(pct, QStringLiteral("É Obrigatório Informar O PERCENTUAL  DO SOCIO NA SOCIEDADE !"),
                                    QStringLiteral("TXTPERCENTUAL"), 1),
            verificacaoDecimal(pct, QStringLiteral("O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"),
                               QStringLiteral("TXTPERCENTUAL"), 0, 9, 4),
            verificacaoDecimalVazio(cap,
                                    QStringLiteral("É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE !"),
                                    QStringLiteral("TXTvCAPSOCIAL"), 1),
            verificacaoDecimal(cap, QStringLiteral("O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"),
                               QStringLiteral("TXTvCAPSOCIAL"), 0, 15, 2)};
        // An empty number, share or capital goes first in the tab order; the focus stays.
        p.numeroVazioSoNaOrdem = true;
        p.paginaNumeroVazio = 1;
        // A search option picked moves no focus.
        p.focoNaPesquisa = false;
        p.verificacoes[0].soNaOrdem = true;
        p.verificacoes[2].soNaOrdem = true;
        // Its list reads neither the entity type's name nor the main contact:
        // those two columns keep their titles and stay empty on every row.
        p.grade[2].expressao = QStringLiteral("NULL");
        p.grade[4].expressao = QStringLiteral("NULL");
        // The partner's search kinds, the company's documents among them.
        const QStringList kinds{QStringLiteral("CEP"),          QStringLiteral("CNPJ"),          QStringLiteral("CPF"),
                                QStringLiteral("CODIGO"),       QStringLiteral("ENDEREÇO_RUA"),  QStringLiteral("ENDEREÇO_NR"),
                                QStringLiteral("ENDEREÇO_COMPL"), QStringLiteral("FONE"),        QStringLiteral("INSCR.ESTADUAL"),
                                QStringLiteral("RG")};
        criteriosDoModelo(p, kinds);
        // "CODIGO" lists the partners at the postal code of that key.
        codigoPeloCep(p.criterios);
        // The list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        // The list comes in the server's order: "ORDENAR POR" is read by no routine.
        p.ordemDaPesquisaLida = false;
        // No place search: the screen has no place frame, combos or clear button.
        p.quadroLugar = false;
        // The order list has no key rule: a typed text stays a text.
        p.listasDigitaveis << QStringLiteral("CMBORDENAR");
        for (CriterioPesquisa &c : p.criterios)
            if (c.nome == QLatin1String("INSCR.ESTADUAL")) c.limite = 20;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"MOSTRAR_OBJETOS", 2}, {"INICIAR_TELA", 4},
            {"CARREGAR_COMBO", 5}, {"LIMPAR_CAMPOS", 6}, {"BTAJUDA_Click", 7}, {"BTCancel_Click", 8},
            {"BTCEP_Click", 9}, {"BtAlterar_Click", 10}, {"BTCONSULTA_Click", 11},
            {"BTCONTATO_Click", 12, "BTCONTATO_Click "}, {"btexcluir_Click", 14, "BtExcluir_Click"},
            {"BTSAIR_Click", 16}, {"CONSISTE", 17}, {"BTSALVAR_Click", 18}, {"CMBCOMPLEMENTO_Click", 19},
            {"CmbOpcao_Click", 20}, {"CMBSEL_Click", 21}, {"MOSTRAR_DADOS", 23}, {"CMBOPCAO_KeyPress", 24},
            {"CMBSEL_KeyPress", 25}, {"GRIDDADOS_Click", 27}, {"MSKCEP_KeyPress", 30}, {"MOSTRAR_CEP", 31},
            {"MSKCPF_KeyPress", 32}, {"MSKCPF_LostFocus", 33}, {"MSKCELULAR_KeyPress", 34, "MSKFAX_KeyPress"},
            {"OPTFIM_Click", 35}, {"OPTQQPARTE_Click", 36}, {"OPTCOMECA_Click", 37}, {"LBLLIMPARPESQUISA_Click", 38},
            {"TXTEMAIL_LostFocus", 39}, {"TXTCOMPLEMENTO_KeyPress", 38, "TXTBAIRRO_KeyPress"},
            {"TXTNUMERO_KeyPress", 40, "TXTENDERECO_KeyPress"}, {"TXTFANTASIA_KeyPress", 42},
            {"TXTNOMECLIENTE_KeyPress", 43}, {"TXTRG_KeyPress", 53}, {"AJUSTAR_GRIDCONTATO", 44}, {"CARREGAR_GRIDCONTATO", 45, "CARREGA_GRIDCONTATO"},
            {"MOSTRAR_BOTOES", 46}, {"TXTPESQUISA_KeyPress", 50}, {"AJUSTAR_GRIDSELRAZAO", 51, "AJUSTAR_GRIDDADOS"},
            {"CARREGAR_GRIDSELRAZAO", 52, "CARREGAR_GRIDDADOS"}, {"AJUSTAR_GRIDFONE", 55}, {"CARREGAR_GRIDFONE", 56},
            {"AJUSTAR_GRIDCOM", 57}, {"CARREGAR_GRIDCOM", 58}, {"BTCOMUNICAÇÃO_Click", 59}, {"BTTELEFONE_Click", 60},
            {"CMBSELPESQUISA_Click", 62}, {"GRAVAR", 63, "GRAVAR_SIS_PRODUTO"}, {"MSKFONE_PESQUISA_KeyPress", 64},
            {"MSKCNPJ_PESQUISA_KeyPress", 65, "MSKCNPJ_PESQUISA_KeyPress "}, {"MSKCPF_PESQUISA_KeyPress", 66},
            {"TXTOPCAO_KeyPress", 67}, {"MSKCEP_PESQUISA_KeyPress", 68}, {"BTPESQUISAR_Click", 69},
            {"CmbClasse_Click", 70}, {"CMBCLASSE_KeyPress", 71, "CmbClasse_KeyPress"}, {"CMBINDICADORIE_Click", 72},
            {"TXTEMAIL_KeyPress", 73, "TXTEMAIL_KeyPress "}, {"TXTETIQUETA_KeyPress", 74, "TXTETIQUETA_KeyPress "},
            {"TXTvCAPSOCIAL_KeyPress", 75, "TXTvCAPSOCIAL_KeyPress "}});
        // Key rules and leave checks of its own.
        p.teclasIE = FiltroTexto::Livre;
        p.teclasEtiqueta = FiltroTexto::SemVirgula;
        p.teclasContato = FiltroTexto::Livre;
        p.ieAoSair = false;
        // Nor is the CNPJ checked on leaving its box, nor at the save, and a
        // company's state registration goes through no state's rule.
        p.cnpjAoSair = false;
        p.cnpjConferidoNaGravacao = false;
        p.inscricaoPelaRegraDoEstado = false;
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"TXTCONTATOPRINCIPAL", "MSKTELEFONE", "MSKCNPJ", "TXTIE", "CMBINDICADORIE"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // Enter in the complement moves on, to the main contact on the information page.
        p.caixas.insert(QStringLiteral("TXTCOMPLEMENTO"), {FiltroTexto::Padrao, QStringLiteral("TXTCONTATOPRINCIPAL")});
        // Its screen has no fax box: the row's fax is neither written nor shown.
        p.colunasNaoGuardadas = {QStringLiteral("FAX")};
        // The label is the include's: the display does not show it, and one
        // typed in maintenance is not stored. Nor does the display read a last contact.
        p.colunasSoNaInclusao = {QStringLiteral("ETIQUETA")};
        p.colunasNaoExibidas = {QStringLiteral("ETIQUETA"), QStringLiteral("DT_UCTO")};
        // The kind is the row's own, and the display writes no LBLIDtRS.
        p.tipoDoMembroNaExibicao = true;
        p.idcRSNaExibicao = PerfilCadastro::KindNaExibicao::DaLinha;
        // The IE indicator is not asked for at the save: a company without one stores none.
        p.indicadorObrigatorio = false;
        // The company class picks the first indicator, which sends the focus
        // to the CNPJ: the indicator keeps its place in the tab order.
        p.indicadorPrimeiroNaEmpresa = false;
        // Its IE options only select: the exemption is typed into the IE box.
        p.opcoesIEComAcao = false;
        // The class takes no key, Enter included: Enter leaves the focus on it.
        p.caixas.insert(QStringLiteral("CMBCLASSE"), {FiltroTexto::Padrao, QString()});
        // The e-mail refuses the comma; its full stops pass, or no address with
        // a domain could be typed. Enter goes to the complement kind.
        p.caixas.insert(QStringLiteral("TXTEMAIL"), {FiltroTexto::SemVirgula, QStringLiteral("CMBCOMPLEMENTO")});
        // The complement kind takes a typed name, which the save takes as picked.
        p.listasDigitaveis << QStringLiteral("CMBCOMPLEMENTO");
        // The direct search's field takes typed text, as its combos do.
        p.campoDiretoDigitavel = true;
        // The direct search runs on Enter only, never as its text changes.
        p.pesquisaViva = false;
        // A postal code the table lacks is only reported, and a city-wide code
        // is shown like any other: no import, no pick list.
        p.cepDaBaseNacional = false;
        // Enter records the code typed for the postal-code screen.
        p.cepInformadoNoEnter = true;
        // A street's postal code found with Enter leads to the number under the
        // include, whatever the box holds; elsewhere the number goes first in
        // the tab order (and takes the focus while it is empty).
        p.focoAposCep = PerfilCadastro::FocoAposCep::NumeroNaInclusao;
        return p;
    }();
    return p;
}

}  // namespace korv
