/*
 * Runs the query screens from a profile: it builds the filters and record fields, searches into a
 * grid and shows the row clicked. LBLPROCESSO holds the mode, INICIAR, INFORMAR or SEL; handlers
 * set it first and then call INICIAR_TELA, since the methods that clear, fill and show things
 * branch on it. The region filter is kept as a code in LBLcRegiao and the state filter in the
 * LBLCUF field, so a search reads those and not the combos. The record's key likewise travels
 * through a field, from the grid click to MOSTRAR_DADOS.
 */
#include "address/geo_consulta.h"

#include "address/componentes_endereco.h"
#include "address/geo_consulta_dados.h"
#include "core/banco.h"
#include "core/combos.h"
#include "core/consulta.h"
#include "core/globais.h"
#include "platform/flexgrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv {

// The profile is kept by reference, so it must outlive the screen; the profile functions return
// statics for that reason. The base class has already built the frames and the search panel when
// this body starts.
TelaConsultaGeo::TelaConsultaGeo(const PerfilConsultaGeo &p)
    : QuadroGeografia(p.cfs, p.codigos, QString::fromUtf8(p.rotuloPesquisa)), m_p(p) {
    setObjectName(QString::fromLatin1(p.classe));
    setWindowTitle(QString::fromUtf8(p.legenda));
    // The window's size is its own: the frames share it.
    tamanhoFixo = p.tamanho;
    // A valid size here makes QuadroGeografia::showEvent fix the window at it instead of measuring
    // the frames.
    resize(p.tamanho);
    LBLMSGINFO->setText(QString::fromUtf8(p.tituloInfo));
    LBLNOTAINFO->setText(QString::fromUtf8(p.notaInfo));
    // The help texts have to be listed before the first show, when the room for the longest one is
    // reserved.
    textosAjuda << QString::fromUtf8(p.ajudaInicio);
    if (p.ajudaPesquisa) textosAjuda << QString::fromUtf8(p.ajudaPesquisa);

    // Filters above the search panel.
    auto *filtros = new QHBoxLayout;
    // Without the state filter CMBESTADO_CST stays null, which CARREGAR_COMBO and its click
    // handler test for.
    if (p.filtroEstado) {
        CMBESTADO_CST = new QComboBox(FRACONSULTAR);
        CMBESTADO_CST->setObjectName(QStringLiteral("CMBESTADO_CST"));
        filtros->addWidget(new QLabel(QStringLiteral("ESTADO/UF.:"), FRACONSULTAR));
        filtros->addWidget(CMBESTADO_CST, 1);
        connect(CMBESTADO_CST, &QComboBox::activated, this, [this](int) { CMBESTADO_CST_Click(); });
    }
    CMBREGIAOCST = new QComboBox(FRACONSULTAR);
    CMBREGIAOCST->setObjectName(QString::fromLatin1(p.nomeComboRegiao));
    filtros->addWidget(new QLabel(QString::fromUtf8(p.rotuloRegiao), FRACONSULTAR));
    filtros->addWidget(CMBREGIAOCST, 1);
    // The cast relies on QuadroGeografia giving FRACONSULTAR a QVBoxLayout; index 0 puts the
    // filters above the panel.
    static_cast<QVBoxLayout *>(FRACONSULTAR->layout())->insertLayout(0, filtros);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so filling
    // or resetting a combo in code starts no handler.
    connect(CMBREGIAOCST, &QComboBox::activated, this, [this](int) { CMBREGIAOCST_Click(); });

    // Record frame: captioned read-only fields.
    auto *form = new QFormLayout(FRADADOS);
    // Field names are the keys of m_campos and must be unique in a profile: a repeated one would
    // replace the earlier label in the map.
    for (const CampoGeo &c : p.campos) {
        auto *l = new QLabel(FRADADOS);
        l->setObjectName(QString::fromLatin1(c.nome));
        l->setWordWrap(true);
        m_campos.insert(QString::fromLatin1(c.nome), l);
        form->addRow(QString::fromUtf8(c.legenda), l);
    }

    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [this] { CARREGAR_GRIDDADOS(); });
    connect(FRAGRID->CMBORDENAR, &QComboBox::activated, this, [this](int) { CMBORDENAR_Click(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] { BTPESQUISAR_Click(); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { BTCancel_Click(); });
    connect(BTSAIR, &QPushButton::clicked, this, [this] { BTSAIR_Click(); });

    // Comes last because it uses the widgets and connections made above.
    Form_Load();
}

// An unknown name yields a null pointer from the map and so an empty text, the same answer as an
// empty field.
QString TelaConsultaGeo::texto(const QString &nome) const {
    QLabel *l = m_campos.value(nome);
    return l ? l->text() : QString();
}

void TelaConsultaGeo::definir(const QString &nome, const QString &valor) {
    if (QLabel *l = m_campos.value(nome)) l->setText(valor);
}

void TelaConsultaGeo::Form_Load() {
    rotina("Form_Load", [&] {
        TELA_ATUAL = QString::fromUtf8(m_p.nomeTela);
        LBLFORMULARIO = TELA_ATUAL;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaConsultaGeo::LIMPAR_CAMPOS() {
    rotina("LIMPAR_CAMPOS", [&] {
        // The chosen operation is dropped in the start mode only, so it stays visible during the
        // search.
        if (LBLPROCESSO == QLatin1String("INICIAR")) CMBSEL->setCurrentIndex(-1);
        for (const QString &c : m_p.camposLimpos) {
            // The search box belongs to the panel and is not in m_campos, so definir would ignore
            // its name.
            if (c == QLatin1String("TXTPESQUISA"))
                FRAGRID->TXTPESQUISA->clear();
            else
                definir(c, QString());
        }
    });
}

// Fills the lists on entering the search and leaves them alone in the other modes, so showing a
// record keeps the choices made. The korv:: prefix reaches the free function that this method's
// name hides.
void TelaConsultaGeo::CARREGAR_COMBO() {
    rotina("CARREGAR_COMBO", [&] {
        if (LBLPROCESSO != QLatin1String("INFORMAR")) return;
        FRAGRID->definirOrdens(m_p.ordens, QString::fromLatin1(m_p.ordemInicial));
        if (CMBESTADO_CST) {
            // Each state keeps its own code: two states may share a name.
            korv::CARREGAR_COMBO(CMBESTADO_CST, QStringLiteral("ZTR_UF"), QStringLiteral("ESTADO"),
                                 QStringLiteral("cUF"));
            CMBESTADO_CST->setCurrentIndex(-1);
        }
        CARREGAR_COMBO_TODOS(CMBREGIAOCST, QString::fromLatin1(m_p.tabelaRegiao), QString::fromLatin1(m_p.nomeRegiao));
        // The combo shows "TODOS": no region condition, whatever was chosen
        // or shown before.
        LBLcRegiao.clear();
    });
}

void TelaConsultaGeo::aoEscolherOperacao(qint32 pse) {
    rotina("CMBSEL_Click", [&] {
        // Another operation leaves the mode as it was, but the screen is still started again.
        if (pse == m_p.processoConsulta) LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

// BTPESQUISAR is in none of these sets: choosing a state brings it up later. A mode not named here
// hides the four buttons that mostrarSo handles.
void TelaConsultaGeo::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [&] {
        if (LBLPROCESSO == QLatin1String("INICIAR"))
            mostrarSo({BTSAIR});
        else if (LBLPROCESSO == QLatin1String("INFORMAR") || LBLPROCESSO == QLatin1String("SEL"))
            mostrarSo({BTSAIR, BTCancel});
        else
            mostrarSo({});
    });
}

void TelaConsultaGeo::MOSTRAR_OBJETOS() {
    rotina("MOSTRAR_OBJETOS", [&] {
        MOSTRAR_BOTOES();
        // Everything is hidden first so that one mode's frame never stands beside that of the mode
        // before.
        esconderQuadros();
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            FRAINFO->show();
            LBLAJUDA->setText(QString::fromUtf8(m_p.ajudaInicio));
            CMBSEL->setEnabled(true);
        } else if (LBLPROCESSO == QLatin1String("INFORMAR")) {
            FRACONSULTAR->show();
            FRACONSULTAR->setEnabled(true);
            FRAGRID->show();
            if (m_p.ajudaPesquisa) LBLAJUDA->setText(QString::fromUtf8(m_p.ajudaPesquisa));
            CMBSEL->setEnabled(m_p.operacaoAtivaNaPesquisa);
            AJUSTAR_GRIDDADOS();
            if (m_p.limparTextoAoPesquisar) FRAGRID->TXTPESQUISA->clear();
            // Position and focus go together: a profile with false gets neither.
            if (m_p.pesquisaPrimeiraNaOrdem) {
                primeiroNaOrdem(FRAGRID->TXTPESQUISA);
                FRAGRID->TXTPESQUISA->setFocus();
            }
        } else if (LBLPROCESSO == QLatin1String("SEL")) {
            FRADADOS->show();
            // Disabling the frame makes the whole record view read-only.
            FRADADOS->setEnabled(false);
        }
    });
}

void TelaConsultaGeo::AJUSTAR_GRIDDADOS() {
    rotina("AJUSTAR_GRIDDADOS", [&] { ajustarGrid(m_p.colunas); });
}

// Builds the search from the profile's statement and adds a value to v at the same point as its
// question mark, since binding is by position. Column names come from the profile, while the typed
// text and the codes are bound as values. For region code 3 and no state, the added part is the
// LIKE condition plus the region column = ?, with the pattern and 3 as values.
void TelaConsultaGeo::CARREGAR_GRIDDADOS() {
    rotina("CARREGAR_GRIDDADOS", [&] {
        AJUSTAR_GRIDDADOS();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        QVariantList v;
        TEXTO_SQL = m_p.selecao + QStringLiteral(" AND ") + QString::fromLatin1(m_p.colunaNome) +
                    QStringLiteral(" LIKE ?");
        v << FRAGRID->padrao();
        if (m_p.filtroEstado) {
            const QString cuf = texto(QStringLiteral("LBLCUF"));
            // An empty LBLCUF means no state chosen, so cities of any state are found.
            if (!cuf.isEmpty()) {
                TEXTO_SQL += QStringLiteral(" AND S.cUF = ?");
                v << numeroDoTexto(cuf);
            }
        }
        if (m_p.colunaFiltroRegiao && !LBLcRegiao.isEmpty()) {
            TEXTO_SQL += QStringLiteral(" AND ") + QString::fromLatin1(m_p.colunaFiltroRegiao) + QStringLiteral(" = ?");
            v << numeroDoTexto(LBLcRegiao);
        }
        // The combo text is translated through the map; a text that is not a key gives an empty
        // order and the statement gets no ORDER BY.
        const QString ordem = m_p.colunaOrdem.value(FRAGRID->CMBORDENAR->currentText());
        if (!ordem.isEmpty()) TEXTO_SQL += QStringLiteral(" ORDER BY ") + ordem;
        QSqlQuery q = c.executar(TEXTO_SQL, v);
        encherGrid(q, true);
    });
}

void TelaConsultaGeo::GRIDDADOS_Click() {
    rotina("GRIDDADOS_Click", [&] {
        // Row 0 holds the headings. With three results Rows() is 4, and rows 1 to 3 pass.
        if (GRIDDADOS->Row() <= 0 || GRIDDADOS->Row() >= GRIDDADOS->Rows()) return;
        // The key must be stored before the mode changes, because MOSTRAR_DADOS takes it from this
        // field.
        definir(QString::fromLatin1(m_p.campoChave), chaveDaLinha());
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

void TelaConsultaGeo::MOSTRAR_DADOS() {
    rotina("MOSTRAR_DADOS", [&] {
        const QString chave = texto(QString::fromLatin1(m_p.campoChave));
        if (chave.isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        TEXTO_SQL = m_p.selecaoRegistro + QStringLiteral(" AND ") + QString::fromLatin1(m_p.colunaChave) +
                    QStringLiteral(" = ?");
        Recordset rs(&c, TEXTO_SQL, {numeroDoTexto(chave)});
        if (rs.EOF_()) return;  // the fields keep what they held
        // The key field is rewritten too, from the row just read.
        for (const CampoGeo &f : m_p.campos) definir(QString::fromLatin1(f.nome), rs.texto(QString::fromLatin1(f.coluna)));
        rs.Close();
    });
}

void TelaConsultaGeo::CMBREGIAOCST_Click() {
    rotina("CMBREGIAOCST_Click", [&] {
        const QString nome = CMBREGIAOCST->currentText();
        if (nome.isEmpty()) return;
        LBLcRegiao = codigoRegiao(nome, QString::fromLatin1(m_p.tabelaRegiao), QString::fromLatin1(m_p.nomeRegiao),
                                  QString::fromLatin1(m_p.codigoRegiao));
        // Without a typed text, the new region waits for the next search.
        if (m_p.regiaoPesquisa && !FRAGRID->TXTPESQUISA->text().isEmpty()) BTPESQUISAR_Click();
    });
}

void TelaConsultaGeo::CMBESTADO_CST_Click() {
    rotina("CMBESTADO_CST_Click", [&] {
        if (!CMBESTADO_CST || CMBESTADO_CST->currentText().isEmpty()) return;
        // The state picked from the list is that row; a text with no pick
        // is looked up by its name.
        const QVariant escolhido = codigoDaEscolha(CMBESTADO_CST);
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const auto uf = escolhido.isValid() ? ufDoCodigo(c, escolhido.toLongLong())
                                            : ufDoEstado(c, CMBESTADO_CST->currentText());
        if (uf) {
            definir(QStringLiteral("LBLCUF"), uf->cUF);
            definir(QStringLiteral("LBLUF"), uf->UF);
        }
        // A city shown earlier no longer applies; with its key empty MOSTRAR_DADOS returns at
        // once.
        definir(QStringLiteral("LBLCMUN"), QString());
        // MOSTRAR_BOTOES had hidden the button. The state choice does not search by itself.
        BTPESQUISAR->show();
    });
}

void TelaConsultaGeo::CMBORDENAR_Click() {
    rotina("CMBORDENAR_Click", [&] {
        // When the profile does not search here, the new order still takes effect later, as
        // CARREGAR_GRIDDADOS reads the combo at each search.
        if (m_p.ordemPesquisa && !FRAGRID->CMBORDENAR->currentText().isEmpty()) CARREGAR_GRIDDADOS();
    });
}

void TelaConsultaGeo::BTPESQUISAR_Click() {
    rotina("BTPESQUISAR_Click", [&] { CARREGAR_GRIDDADOS(); });
}

// Goes back to the start mode from the search and from a record alike, so leaving a record does
// not return to its result list.
void TelaConsultaGeo::BTCancel_Click() {
    rotina("BTCancel_Click", [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaConsultaGeo::BTSAIR_Click() {
    rotina("BTSAIR_Click", [&] { descarregar(); });
}

}  // namespace korv
