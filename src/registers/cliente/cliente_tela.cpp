// The client register: the shared legal-entity screen with the client's
// marketing record and the sub-client and address-reference columns.
#include "registers/cliente/cliente.h"

#include "core/alteracao.h"
#include "core/banco.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace korv {

SIS_FRMCADASTRO_CLIENTE::SIS_FRMCADASTRO_CLIENTE() : TelaEntidade(perfilCliente()) {
    TABOUTROS = new TabStrip(TABINFO);
    TABOUTROS->setObjectName(QStringLiteral("TABOUTROS"));
    FRAINDICADO = new QGroupBox(QStringLiteral("COMO VOCE NOS CONHECEU"), TABOUTROS);
    FRAINDICADO->setObjectName(QStringLiteral("FRAINDICADO"));
    auto *gi = new QGridLayout(FRAINDICADO);
    CMBINFOCONHECER = new QComboBox(FRAINDICADO);
    CMBINFOCONHECER->setObjectName(QStringLiteral("CMBINFOCONHECER"));
    gi->addWidget(CMBINFOCONHECER, 0, 0, 1, 2);
    gi->addWidget(new QLabel(QStringLiteral("ATUAÇÃO.:"), FRAINDICADO), 1, 0);
    gi->addWidget(CMBATUACAO, 1, 1);
    gi->addWidget(FRAATIVIDADE, 2, 0, 1, 2);
    gi->addWidget(new QLabel(QStringLiteral("INDICAÇÃO"), FRAINDICADO), 3, 0);
    FRAINDICACAO = new QGroupBox(FRAINDICADO);
    FRAINDICACAO->setObjectName(QStringLiteral("FRAINDICACAO"));
    auto *hind = new QHBoxLayout(FRAINDICACAO);
    CMBINDICADOR = new QComboBox(FRAINDICACAO);
    CMBINDICADOR->setObjectName(QStringLiteral("CMBINDICADOR"));
    TXTINDICADOR = new QLineEdit(FRAINDICACAO);
    TXTINDICADOR->setObjectName(QStringLiteral("TXTINDICADOR"));
    TXTINDICADOR->setMaxLength(6);
    // The list of names takes the row; the 6-character box stays as wide
    // as its text.
    TXTINDICADOR->setMaximumWidth(TXTINDICADOR->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")) + 12);
    hind->addWidget(CMBINDICADOR, 1);
    hind->addWidget(TXTINDICADOR);
    gi->addWidget(FRAINDICACAO, 4, 0, 1, 2);
    CHKMPE = new QCheckBox(QStringLiteral("PERMITE EMAIL MARKETING"), FRAINDICADO);
    CHKMPE->setObjectName(QStringLiteral("CHKMPE"));
    gi->addWidget(CHKMPE, 5, 0, 1, 2);
    FRAINDICADO->hide();
    FRAINDICACAO->hide();
    // The species stands on the page of other information.
    auto *go = static_cast<QGridLayout *>(FRAOUTROS->layout());
    go->addWidget(new QLabel(QStringLiteral("ESPECIE RAZÃO"), FRAOUTROS), 1, 0);
    go->addWidget(CMBESPECIE, 1, 1);
    regraTeclas(CMBINFOCONHECER, nenhuma);
    connect(CMBINFOCONHECER, &QComboBox::activated, this,
            [this](int) { rotina("CMBINFOCONHECER_Click", [this] { CMBINFOCONHECER_Click(); }); });
    connect(CMBINDICADOR, &QComboBox::activated, this,
            [this](int) { rotina("CMBINDICADOR_Click", [this] { CMBINDICADOR_Click(); }); });
    adicionarBloco(this);
    iniciar();
}

void SIS_FRMCADASTRO_CLIENTE::montarRelacionamento() {
    TABOUTROS->addTab(FRAINDICADO, QStringLiteral("Pesquisa - Marketing"));
    TABOUTROS->addTab(FRAOUTROS, QStringLiteral("Outras Informaçoes"));
    TABINFO->addTab(TABOUTROS, QStringLiteral("Relacionamento"));
}

void SIS_FRMCADASTRO_CLIENTE::blocoLimpar() {
    // The marketing block: each list with the code of its pick.
    const Limpeza &l = limpeza();
    if (l.limpa(QStringLiteral("TXTINDICADOR"))) TXTINDICADOR->clear();
    if (l.limpa(QStringLiteral("CMBINFOCONHECER"))) {
        CMBINFOCONHECER->setCurrentIndex(-1);
        LBLcINDICADOR.clear();
    }
    if (l.limpa(QStringLiteral("CMBINDICADOR"))) {
        CMBINDICADOR->setCurrentIndex(-1);
        LBLcRSI.clear();
    }
    if (l.limpa(QStringLiteral("CHKMPE"))) CHKMPE->setChecked(false);
    if (l.limpa(QStringLiteral("LBLcINDICADOR"))) LBLcINDICADOR.clear();
    if (l.limpa(QStringLiteral("LBLcRSI"))) LBLcRSI.clear();
    if (l.limpa(QStringLiteral("LBLcPpgda"))) LBLcPpgda.clear();
}

void SIS_FRMCADASTRO_CLIENTE::blocoCarregarCombos() {
    servicos::CARREGAR_COMBO(CMBINFOCONHECER, QStringLiteral("sis_rs_cliente_marketing_indicador"),
                             QStringLiteral("NOME_INDICADOR"), QStringLiteral("cINDICADOR"));
    CMBINFOCONHECER->setCurrentIndex(-1);
    // The list refilled chooses none: no code stays behind it.
    LBLcINDICADOR.clear();
}

void SIS_FRMCADASTRO_CLIENTE::blocoMostrarObjetos() {
    // The marketing frame is the first page of its tab strip: shown by hand
    // while the other page is in front it would be drawn over that one, so
    // the page in front is brought forward as the only one shown.
    if (modoEh({"INCLUIR", "CADASTRAR"})) {
        FRAINDICADO->show();
        TABOUTROS->mostrarPagina(TABOUTROS->Tab());
        FRAINDICADO->setEnabled(true);
        FRAINDICACAO->hide();
    } else if (modoEh({"SEL", "ALTERAR"})) {
        const bool sel = modoEh({"SEL"});
        FRAINDICADO->show();
        TABOUTROS->mostrarPagina(TABOUTROS->Tab());
        FRAINDICADO->setEnabled(!sel);
        if (!sel) return;
        const int k = LBLcINDICADOR.toInt();
        const char *titulo = k == 2   ? "NOME DO CLIENTE QUE LHE INDICOU"
                             : k == 3 ? "NOME DO FABRICANTE QUE LHE INDICOU "
                             : k == 4 ? "NOME DO FORNECEDOR QUE LHE INDICOU "
                             : k == 6 ? "MEIO DE PROPAGANDA"
                                      : nullptr;
        if (titulo) {
            FRAINDICACAO->show();
            FRAINDICACAO->setTitle(QString::fromUtf8(titulo));
            FRAINDICACAO->setEnabled(k == 6);
        }
    }
}

QString SIS_FRMCADASTRO_CLIENTE::blocoSelecao() const {
    return QStringLiteral(", A.CLISUB, J.MEP, J.cINDICADOR, J.cRSI, J.cPpgda, MKI.NOME_INDICADOR, "
                          "MKRS1.RAZAO_SOCIAL AS CLIENTE_RSI, MKRS2.FABRICANTE AS FABRICANTE_RSI, "
                          "MKRS3.RAZAO_SOCIAL AS FORNECEDOR_RSI, MK.NOME_PROPAGANDA");
}

// The marketing record itself (J) is joined by the shared display, which keeps the activity there.
QString SIS_FRMCADASTRO_CLIENTE::blocoJuncoes() const {
    return QStringLiteral(" LEFT JOIN SIS_RS_CLIENTE MKRS1 ON MKRS1.CRS = J.cRSI "
                          "LEFT JOIN SIS_PRODUTO_FABR MKRS2 ON MKRS2.cFABR = J.cRSI "
                          "LEFT JOIN SIS_RS_FORNECEDOR MKRS3 ON MKRS3.CRS = J.cRSI "
                          "LEFT JOIN ZTR_PROPAGANDA MK ON MK.cPpgda = J.cPpgda "
                          "LEFT JOIN sis_rs_cliente_marketing_indicador MKI ON MKI.cINDICADOR = J.cINDICADOR");
}

void SIS_FRMCADASTRO_CLIENTE::blocoMostrarDados(const Recordset &rs) {
    auto t = [&](const char *c) { return rs.texto(QString::fromLatin1(c)); };
    auto n = [&](const char *c) { return rs.nulo(QString::fromLatin1(c)); };
    // The principal's key is not shown: an alteration keeps the stored one
    // unless a principal is picked.
    if (t("TIPO_RS") == QLatin1String("SUBCLIENTE")) LBLCLISUB = t("CLISUB");
    CHKMPE->setChecked(t("MEP") == QLatin1String("S"));
    // A code the record does not hold stays empty, as on a new record, so
    // that a save with nothing changed writes none back (not a code 0).
    m_midiaNaoMostrada = false;
    if (n("cINDICADOR")) {
        LBLcINDICADOR.clear();
        CMBINFOCONHECER->setCurrentIndex(-1);
        CMBINDICADOR->setCurrentIndex(-1);
        LBLcPpgda.clear();
        LBLcRSI.clear();
        return;
    }
    LBLcINDICADOR = t("cINDICADOR");
    CMBINFOCONHECER->setCurrentText(t("NOME_INDICADOR"));
    const int k = LBLcINDICADOR.toInt();
    // Who indicated the client: the advertising medium's code is left as it was.
    m_midiaNaoMostrada = !n("cRSI");
    if (!n("cRSI")) {
        LBLcRSI = t("cRSI");
        const char *col = k == 2 ? "CLIENTE_RSI" : k == 3 ? "FABRICANTE_RSI" : k == 4 ? "FORNECEDOR_RSI" : nullptr;
        if (col) {
            CMBINDICADOR->clear();
            CMBINDICADOR->addItem(t(col), LBLcRSI.toLongLong());
            CMBINDICADOR->setCurrentText(t(col));
        }
        return;
    }
    if (n("cPpgda")) {
        LBLcPpgda.clear();
    } else {
        LBLcPpgda = t("cPpgda");
        if (k == 6) {
            CMBINDICADOR->addItem(t("NOME_PROPAGANDA"), LBLcPpgda.toLongLong());
            CMBINDICADOR->setCurrentText(t("NOME_PROPAGANDA"));
        }
    }
    LBLcRSI.clear();
}

void SIS_FRMCADASTRO_CLIENTE::blocoParaRegistro(RegistroEntidade &r) {
    // A principal the display does not show (the key stays empty until one
    // is picked, or a kind sets none) leaves the stored one: written as the
    // empty key, the alteration would erase the sub-client's principal.
    if (!(r.carregado && LBLCRS_PRI.isEmpty())) r.definir(QStringLiteral("CLISUB"), numeroOuNulo(LBLCRS_PRI));
    r.definir(QStringLiteral("LOCAL_REFERENCIA"), textoOuNulo(TXTREFERENCIALOCALEND->text()));
    r.proprios.insert(QStringLiteral("MEP"), CHKMPE->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    const struct {
        const char *coluna;
        const QString &valor;
    } codigos[] = {{"cINDICADOR", LBLcINDICADOR}, {"cRSI", LBLcRSI}, {"cPpgda", LBLcPpgda}};
    for (const auto &k : codigos)
        if (!(m_midiaNaoMostrada && r.carregado && &k.valor == &LBLcPpgda && LBLcPpgda.isEmpty()))
            r.proprios.insert(QString::fromLatin1(k.coluna), numeroOuNulo(k.valor));
    r.proprios.insert(QStringLiteral("cATUA"), codigoDaAtuacao());
    r.proprios.insert(QStringLiteral("cATCOM"), codigoDaAtividade());
}

namespace {
// The client's marketing record (sis_rs_cliente_MARKETING): how the client
// came, who indicated it, e-mail marketing, and its activity codes.
class RegistroMarketing : public BlocoRegistro {
    static QString tabela() { return QStringLiteral("sis_rs_cliente_MARKETING"); }
    static QStringList colunas() {
        return {QStringLiteral("MEP"), QStringLiteral("cINDICADOR"), QStringLiteral("cRSI"), QStringLiteral("cPpgda"),
                QStringLiteral("cATUA"), QStringLiteral("cATCOM")};
    }
    // The row as the save writes it from the block's values (the birthday column is always left empty).
    static QMap<QString, QVariant> linha(const QMap<QString, QVariant> &proprios) {
        QMap<QString, QVariant> v;
        for (const QString &k : colunas()) v.insert(k, proprios.value(k));
        v.insert(QStringLiteral("MEP"), proprios.value(QStringLiteral("MEP")).toString() == QLatin1String("S")
                                            ? QStringLiteral("S")
                                            : QStringLiteral("N"));
        v.insert(QStringLiteral("DT_NIVER"), QVariant());
        return v;
    }

public:
    void carregar(Conexao &c, RegistroEntidade &r) const override {
        Recordset rs(&c, QStringLiteral("SELECT %1, DT_NIVER FROM %2 WHERE CRS = ?").arg(colunas().join(u", "), tabela()),
                     {r.crs});
        if (rs.EOF_()) return;
        QHash<QString, QVariant> &lidos = r.blocosLidos[tabela()];
        for (const QString &k : colunas()) {
            r.proprios.insert(k, rs.Fields(k));
            lidos.insert(k, rs.Fields(k));
        }
        lidos.insert(QStringLiteral("DT_NIVER"), rs.Fields(QStringLiteral("DT_NIVER")));
    }
    void gravar(Conexao &c, RegistroEntidade &r, bool inclusao,
                const std::function<void(int, const char *)> &etapa) const override {
        // A record that neither loaded nor set its marketing values leaves the row as stored.
        if (!inclusao && !r.carregado && !r.proprios.contains(QStringLiteral("MEP"))) return;
        etapa(17, "GRAVAR_SIS_RS_CLIENTE_MARKETING");
        const QMap<QString, QVariant> novos = linha(r.proprios);
        const bool existe =
            !inclusao && c.escalar(QStringLiteral("SELECT CRS FROM sis_rs_cliente_MARKETING WHERE CRS = ?"), {r.crs}).isValid();
        if (!existe) {
            QVariantList v;
            for (const QString &k : colunas()) v << novos.value(k);
            v << r.crs;
            c.executar(QStringLiteral("INSERT INTO sis_rs_cliente_MARKETING (MEP, cINDICADOR, cRSI, cPpgda, cATUA, cATCOM, "
                                      "CRS, DT_NIVER) VALUES (?, ?, ?, ?, ?, ?, ?, NULL)"),
                       v);
            QHash<QString, QVariant> &lidos = r.blocosLidos[tabela()];
            for (auto it = novos.cbegin(); it != novos.cend(); ++it) lidos.insert(it.key(), it.value());
            return;
        }
        // Only what this station changed, and only while no other changed the same columns since it loaded them.
        LinhaCarregada lida(tabela(), {QStringLiteral("CRS")}, {r.crs}, r.blocosLidos.value(tabela()));
        // The client was shown without a marketing row and another station
        // may have written one since.
        if (lida.vazia()) lida.comoLinhaVazia(novos);
        if (!r.propriosMostrados.isEmpty()) {
            const QMap<QString, QVariant> mostrados = linha(r.propriosMostrados);
            for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) lida.mostrados.insert(it.key(), it.value());
        }
        const QStringList escritas = gravarAlteracao(c, lida, novos);
        QHash<QString, QVariant> &lidos = r.blocosLidos[tabela()];
        for (const QString &k : escritas) lidos.insert(k, novos.value(k));
    }
};
}  // namespace

const BlocoRegistro &registroMarketingCliente() {
    static const RegistroMarketing b;
    return b;
}

void SIS_FRMCADASTRO_CLIENTE::CMBINFOCONHECER_Click() {
    const QString t = CMBINFOCONHECER->currentText();
    if (t.isEmpty()) return;
    LBLcINDICADOR = QString::number(codigoEscolhidoOuPorNome(
        CMBINFOCONHECER, QStringLiteral("sis_rs_cliente_marketing_indicador"), QStringLiteral("NOME_INDICADOR"),
        QStringLiteral("cINDICADOR")));
    FRAINDICACAO->hide();
    switch (LBLcINDICADOR.toInt()) {
    case 2:
        FRAINDICACAO->setTitle(QStringLiteral("INFORME O NOME DO CLIENTE QUE LHE INDICOU"));
        servicos::CARREGAR_COMBO_RAZAO(CMBINDICADOR, QStringLiteral("CLIENTE"));
        break;
    case 3:
        FRAINDICACAO->setTitle(QStringLiteral("INFORME O NOME DO FABRICANTE QUE LHE INDICOU "));
        servicos::CARREGAR_COMBO(CMBINDICADOR, QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("FABRICANTE"),
                                 QStringLiteral("cFABR"));
        break;
    case 4:
        FRAINDICACAO->setTitle(QStringLiteral("INFORME O NOME DO FORNECEDOR QUE LHE INDICOU "));
        servicos::CARREGAR_COMBO_RAZAO(CMBINDICADOR, QStringLiteral("FORNECEDOR"));
        break;
    case 6:
        FRAINDICACAO->setTitle(QStringLiteral("INFORME O MEIO DE PROPAGANDA"));
        servicos::CARREGAR_COMBO(CMBINDICADOR, QStringLiteral("ZTR_PROPAGANDA"), QStringLiteral("NOME_PROPAGANDA"),
                                 QStringLiteral("cPpgda"));
        break;
    default: return;
    }
    CMBINDICADOR->setCurrentIndex(-1);
    FRAINDICACAO->show();
    FRAINDICACAO->setEnabled(true);
}

void SIS_FRMCADASTRO_CLIENTE::CMBINDICADOR_Click() {
    const QString t = CMBINDICADOR->currentText();
    if (t.isEmpty()) return;
    m_midiaNaoMostrada = false;
    LBLcPpgda.clear();
    LBLcRSI.clear();
    // The item picked keeps its row's key: of two entries of one name each
    // gives its own (a text with no item is looked up by name).
    auto cod = [&](const char *tab, const char *nome, const char *k) {
        return QString::number(codigoEscolhidoOuPorNome(CMBINDICADOR, QString::fromLatin1(tab),
                                                        QString::fromLatin1(nome), QString::fromLatin1(k)));
    };
    switch (LBLcINDICADOR.toInt()) {
    case 2: LBLcRSI = cod("SIS_RS_CLIENTE", "RAZAO_SOCIAL", "CRS"); break;
    case 3: LBLcRSI = cod("SIS_PRODUTO_FABR", "FABRICANTE", "cFABR"); break;
    case 4: LBLcRSI = cod("SIS_RS_FORNECEDOR", "RAZAO_SOCIAL", "CRS"); break;
    case 6: LBLcPpgda = cod("ZTR_PROPAGANDA", "NOME_PROPAGANDA", "cPpgda"); break;
    default: break;
    }
}

}  // namespace korv
