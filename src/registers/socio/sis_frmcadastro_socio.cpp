// The partner-shareholder register: the person layout of the legal-entity
// template, persons or companies, with the shares block.
#include "registers/socio/sis_frmcadastro_socio.h"

#include "core/banco.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/campo_decimal.h"

#include <QFormLayout>
#include <QGridLayout>

namespace korv {

// The profile is built once, by the lambda on the first call, and kept in a static, so the wiring
// and the screen's constructor read the same object and may hold its reference. Inside the lambda
// an inner p hides the static one until it is returned.
const PerfilCadastro &perfilSocio() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloPessoa(7, 190, "SIS_FRMCADASTRO_SOCIO", "CADASTRO SOCIO", 24, 37, 50, true);
        p.tituloDesenho = QStringLiteral("CADASTRO DE SOCIO");
        p.prefixoErro = QStringLiteral("S190");
        p.formatoLocal = FormatoLocal::Compacto;
        p.menu.clear();  // no popup menu
        p.itensMenu.clear();
        p.ajudaDaTabela = true;
        TextosCadastro &t = p.textos;
        t.dataUltimoContatoNova = true;
        t.nome = QStringLiteral("É Obrigatório Informar o Nome do SOCIO !");
        t.numero = QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO SOCIO !");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SOCIO DO CADASTRO ?");
        t.fantasia.clear();  // a trade name is not asked for
        // The shares: both asked for, and each must be a number ("12,5", "1.234,56")
        // that its column holds (DECIMAL(9,4) and DECIMAL(15,2)).
        const QString pct = QStringLiteral("PartSoc"), cap = QStringLiteral("vCAPSOCIAL");
        // Each column has its empty check listed ahead of its number check. The last two arguments
        // repeat the column's precision and scale: 9 and 4 leave five digits before the comma (up
        // to 99999,9999), 15 and 2 leave thirteen. A change to the table's columns must be made
        // here too.
        p.verificacoes = {
            verificacaoDecimalVazio(pct, QStringLiteral("É Obrigatório Informar O PERCENTUAL  DO SOCIO NA SOCIEDADE !"),
                                    QStringLiteral("TXTPERCENTUAL"), 0),
            verificacaoDecimal(pct, QStringLiteral("O PERCENTUAL DO SOCIO NA SOCIEDADE INFORMADO NÃO É UM NUMERO VALIDO !"),
                               QStringLiteral("TXTPERCENTUAL"), 0, 9, 4),
            verificacaoDecimalVazio(cap,
                                    QStringLiteral("É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE !"),
                                    QStringLiteral("TXTvCAPSOCIAL"), 0),
            verificacaoDecimal(cap, QStringLiteral("O VALOR DO CAPITAL SOCIAL INFORMADO NÃO É UM NUMERO VALIDO !"),
                               QStringLiteral("TXTvCAPSOCIAL"), 0, 15, 2)};
        // The partner's search kinds, the company's documents among them.
        const QStringList kinds{QStringLiteral("CEP"),          QStringLiteral("CNPJ"),          QStringLiteral("CPF"),
                                QStringLiteral("CODIGO"),       QStringLiteral("ENDEREÇO_RUA"),  QStringLiteral("ENDEREÇO_NR"),
                                QStringLiteral("ENDEREÇO_COMPL"), QStringLiteral("FONE"),        QStringLiteral("INSCR.ESTADUAL"),
                                QStringLiteral("RG")};
        criteriosDoModelo(p, kinds);
        // The entries are taken by reference so that the new limit lands in the profile itself; a
        // copy would lose it. Only the kind with this name is changed.
        for (CriterioPesquisa &c : p.criterios)
            if (c.nome == QLatin1String("INSCR.ESTADUAL")) c.limite = 20;
        // The first text is the key under which a routine is known: the constructor passes
        // "MSKCELULAR_KeyPress" and "CMBINDICADORIE_Click" to rotina(), so both places must keep
        // the same spelling. A third value gives the entry another name, as the mobile's handler
        // has "MSKFAX_KeyPress".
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
            {"TXTEMAIL_LostFocus", 39}, {"AJUSTAR_GRIDCONTATO", 44}, {"CARREGAR_GRIDCONTATO", 45, "CARREGA_GRIDCONTATO"},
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
        // Boxes with no key rule of their own: every key reaches them, Enter does nothing.
        for (const char *c : {"TXTCONTATOPRINCIPAL", "MSKTELEFONE"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // The e-mail refuses the full stop too; Enter goes to the complement kind.
        p.caixas.insert(QStringLiteral("TXTEMAIL"), {FiltroTexto::SemVirgulaEPonto, QStringLiteral("CMBCOMPLEMENTO")});
        return p;
    }();
    return p;
}

// The base builds the common screen from the profile first, since the frames and the grid used
// here are its own. The boxes added below get those frames as parents, so Qt deletes them with the
// frames and no destructor is needed.
SIS_FRMCADASTRO_SOCIO::SIS_FRMCADASTRO_SOCIO() : TelaJuridica(perfilSocio()) {
    // The shares block, under the documents.
    TXTPERCENTUAL = new QLineEdit(FRACLIENTE);
    // The profile's checks name this box and the capital box by these same texts, so a rename must
    // be made in both places.
    TXTPERCENTUAL->setObjectName(QStringLiteral("TXTPERCENTUAL"));
    TXTPERCENTUAL->setMaxLength(20);
    TXTPERCENTUAL->setToolTip(QStringLiteral("PERCENTUAL DE PARTICIPAÇÃO DO SOCIO NA SOCIEDADE"));
    TXTvCAPSOCIAL = new QLineEdit(FRACLIENTE);
    TXTvCAPSOCIAL->setObjectName(QStringLiteral("TXTvCAPSOCIAL"));
    TXTvCAPSOCIAL->setMaxLength(20);
    TXTvCAPSOCIAL->setToolTip(QStringLiteral("VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE"));
    CHKSOCIO = new QCheckBox(QStringLiteral("OCUPA CARGO NA EMPRESA"), FRACLIENTE);
    CHKSOCIO->setObjectName(QStringLiteral("CHKSOCIO"));
    // Its rows go where the template's closing stretch stood, which moves below them.
    const int r = gradeDados->rowCount() - 1;
    // With r the last row, say 8 of a grid of 9, the percentage, the capital and the tick box take
    // rows 8, 9 and 10, and row 11 receives the stretch. Row r must lose its own stretch, or it
    // would go on taking spare height in the middle of the frame.
    gradeDados->setRowStretch(r, 0);
    gradeDados->setRowStretch(r + 3, 1);
    gradeDados->addWidget(new QLabel(QStringLiteral("PERCENTUAL %"), FRACLIENTE), r, 0);
    gradeDados->addWidget(TXTPERCENTUAL, r, 1);
    gradeDados->addWidget(new QLabel(QStringLiteral("CAPITAL SOCIAL R$"), FRACLIENTE), r + 1, 0);
    gradeDados->addWidget(TXTvCAPSOCIAL, r + 1, 1);
    gradeDados->addWidget(CHKSOCIO, r + 2, 1);
    // The mobile beside the main contact; no site, fax or reference here.
    MSKCELULAR = new MaskEdBox(FRACONTATOS_PRINCIPAL);
    MSKCELULAR->setObjectName(QStringLiteral("MSKCELULAR"));
    MSKCELULAR->setMask(QLatin1String(MASCARA_FONE));
    MSKCELULAR->setMascaraLonga(QLatin1String(MASCARA_CELULAR));
    MSKCELULAR->setToolTip(QStringLiteral("CELULAR - TELEFONE CELULAR"));
    if (auto *f = qobject_cast<QFormLayout *>(FRACONTATOS_PRINCIPAL->layout())) {
        f->addRow(QStringLiteral("CELULAR:"), MSKCELULAR);
        // The row's label and box are hidden together but not destroyed, so template code that
        // still uses these boxes finds them.
        f->setRowVisible(TXTSITE, false);
        f->setRowVisible(MSKFAX, false);
    }
    // The row is picked by its position, so a change in the order of the template's rows changes
    // what is hidden here. An empty cell gives null, and an item that is no widget is passed over.
    if (auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout()))
        for (int c = 0; c < g->columnCount(); ++c)
            if (QLayoutItem *i = g->itemAtPosition(2, c); i && i->widget()) i->widget()->hide();
    // While the base is being constructed a virtual call can't reach this class's override, so the
    // blank state is set here, after the last of the four boxes it touches has been created.
    blocoLimpar();
    regraTeclas(TXTvCAPSOCIAL, digitosEVirgula);
    // Enter looks for the number on another partner, then moves to the e-mail if that box is
    // enabled. The lookup only warns, so the focus moves on even when the number is taken. Other
    // keys go through the digit filter.
    regraTeclas(MSKCELULAR, [this](int k) {
        if (k == 13) {
            rotina("MSKCELULAR_KeyPress", [this] { verificarCelular(); });
            if (TXTEMAIL->isEnabled()) TXTEMAIL->setFocus();
            return k;
        }
        return soDigitos(k);
    });
    // A company starts with the first indicator, a contributor.
    connect(CMBCLASSE, &QComboBox::activated, this, [this](int) {
        // The activated signal comes only from a choice by the user, not from code setting the
        // index. An indicator already chosen is kept: only an index of -1, with a list that has
        // items, is filled.
        if (empresa() && CMBINDICADORIE->currentIndex() < 0 && CMBINDICADORIE->count() > 0) {
            CMBINDICADORIE->setCurrentIndex(0);
            // Setting the index from code doesn't emit activated, so the indicator's click rule is
            // run by hand.
            rotina("CMBINDICADORIE_Click", [this] { CMBINDICADORIE_Click(); });
        }
    });
}

// Clears the template's fields, then the four added here. A field added to this screen needs its
// line here and in the two methods that follow.
void SIS_FRMCADASTRO_SOCIO::blocoLimpar() {
    TelaJuridica::blocoLimpar();
    TXTPERCENTUAL->clear();
    TXTvCAPSOCIAL->clear();
    CHKSOCIO->setChecked(false);
    // The blank value is the mask's own empty text, the same one a record without a mobile is
    // shown with.
    MSKCELULAR->setMaskText(MSKCELULAR->textoVazio());
}

// Shows a record: the template's fields first, then the partner's own columns, under the names
// blocoParaRegistro writes.
void SIS_FRMCADASTRO_SOCIO::blocoDoRegistro(const RegistroEntidade &r) {
    TelaJuridica::blocoDoRegistro(r);
    TXTPERCENTUAL->setText(decimalDoRegistro(r.valor(QStringLiteral("PartSoc"))));
    TXTvCAPSOCIAL->setText(decimalDoRegistro(r.valor(QStringLiteral("vCAPSOCIAL"))));
    const QVariant oc = r.valor(QStringLiteral("OC_EP"));
    // "S" ticks the box and any other stored value unticks it, while a null column leaves the box
    // as it stood.
    if (!oc.isNull()) CHKSOCIO->setChecked(oc.toString() == QLatin1String("S"));
    const QString cel = r.texto(QStringLiteral("CELULAR"));
    MSKCELULAR->setMaskText(cel.isEmpty() ? MSKCELULAR->textoVazio() : cel);
}

// The reverse of blocoDoRegistro: the base puts in the template's columns, then the four of the
// partner are added from the boxes.
void SIS_FRMCADASTRO_SOCIO::blocoParaRegistro(RegistroEntidade &r) {
    TelaJuridica::blocoParaRegistro(r);
    decimalParaRegistro(r, QStringLiteral("PartSoc"), TXTPERCENTUAL->text());
    decimalParaRegistro(r, QStringLiteral("vCAPSOCIAL"), TXTvCAPSOCIAL->text());
    // One of the two letters is written each time, so an unticked box is stored as "N" and not as
    // null.
    r.definir(QStringLiteral("OC_EP"), CHKSOCIO->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // This is the same text verificarCelular compares with the column, so both must go on reading
    // the box the same way.
    r.definir(QStringLiteral("CELULAR"), MSKCELULAR->Text());
}

// Another partner (any row, deleted ones too) with the mobile typed: a warning only.
void SIS_FRMCADASTRO_SOCIO::verificarCelular() {
    QString sql = QStringLiteral("SELECT CRS FROM SIS_RS_SOCIO WHERE CELULAR = ?");
    QVariantList v{MSKCELULAR->Text()};
    // When a partner is being altered, its own row is left out, or its unchanged number would
    // raise the warning. For partner 12 the values are the mobile and then 12, in the order of the
    // question marks.
    if (modoEh({"ALTERAR"})) {
        sql += QStringLiteral(" AND CRS <> ?");
        v << LBLCRS.toLongLong();
    }
    // Only the presence of a row matters; the key found is not used.
    if (banco(QStringLiteral("KORVANDE")).escalar(sql, v).isValid())
        MsgBox(QStringLiteral("O NUMERO DO CELULAR INFORMADO JA EXISTE NO CADASTRO PARA OUTRO SOCIO"));
}

}  // namespace korv
