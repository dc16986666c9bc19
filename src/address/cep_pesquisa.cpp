// The search of the postal-code screen: street name under a match mode,
// state, city, neighbourhood, street kind and code filters, at most 300
// rows, and the hand-on of a chosen row to the record display.
#include "address/cep_campos.h"
#include "address/cep_tela.h"
#include "address/componentes_endereco.h"
#include "address/endereco_cep.h"
#include "core/banco.h"
#include "core/combos.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "ui/kit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSqlRecord>
#include <QHeaderView>
#include <QScrollBar>

namespace korv {

namespace {

// The position of each column is a contract with the rest of this code: CARREGAR_GRIDCEP fills
// cells 0 to 17 by number and GRIDDADOS_Click reads the code from column 0 and the key from column
// 16. A column moved or inserted here needs the same change in both. The table is built once and
// handed out by reference.
const QVector<ColunaGrade> &colunas() {
    static const QVector<ColunaGrade> c{
        {"CEP", 900, Alinhamento::Esquerda},
        {"UF-ESTADO", 2500, Alinhamento::Esquerda},
        {"CIDADE", 3500, Alinhamento::Esquerda},
        {"LOGRADOURO", 1400, Alinhamento::Esquerda},
        {"ENDEREÇO", 3500, Alinhamento::Esquerda},
        {"NUMERO", 1500, Alinhamento::Esquerda},
        {"COMPLEMENTO", 3500, Alinhamento::Esquerda},
        {"BAIRRO", 3000, Alinhamento::Esquerda},
        {"PAIS", 2000, Alinhamento::Esquerda},
        {"TIPO CEP", 3500, Alinhamento::Esquerda},
        {"CEP-CIDADE", 1100, Alinhamento::Centro},
        {"CEP-LADO", 1000, Alinhamento::Centro},
        {"USUARIO", 5000, Alinhamento::Centro},
        {"NUMERO MAIOR Q", 2000, Alinhamento::Centro},
        {"NUMERO MENOR Q", 2000, Alinhamento::Centro},
        {"INTERVALO DE NR X E Y", 2000, Alinhamento::Centro},
        {"IDCEP", 1000, Alinhamento::Esquerda},
        {"SITUAÇÃO DO CADASTRO", 3500, Alinhamento::Esquerda},
    };
    return c;
}

// Rows the result grid shows at once.
constexpr int LINHAS_VISIVEIS = 12;

// The 300 is plain text here, while the loading loop stops at LIMITE_LINHAS; the two must be
// changed together. The accents are why it is shown through fromUtf8.
const char *const MSG_LIMITE =
    "POR FAVOR ESPECIFIQUE MAIS DETALHADAMENTE A PESQUISA ,PARA OBTER O MELHOR RESULTADO - O SISTEMA PAROU COM A "
    "PESQUISA POIS ATINGIU O NUMERO MAXIMO DE REGISTRO A SER PESQUISADO PELO SISTEMA = 300 ESTE NUMERO PODE SER "
    "ATE 19.000 ,MAIS NÃO RECOMENDAMOS A ALTERAÇÃO DO MESMO ,POIS PODE PROVOCAR LENTIDÃO NO ACESSO AOS DADOS DO "
    "SISTEMA";


}  // namespace

void SIS_FRMCEP::montarPesquisa(QWidget *pai) {
    FRACONSULTAR = new QGroupBox(QString(), pai);
    FRACONSULTAR->setObjectName(QStringLiteral("FRACONSULTAR"));
    auto *l = new QVBoxLayout(FRACONSULTAR);

    FRAGRID = new PainelPesquisa(QStringLiteral("NOME DO LOGRADOURO"), true, FRACONSULTAR);
    FRAGRID->LBLMOSTRAR->setObjectName(QStringLiteral("LBLMNOMEPRODUTO"));
    l->addWidget(FRAGRID);

    FRACIDADEBAIRRO = new QGroupBox(QString(), FRACONSULTAR);
    FRACIDADEBAIRRO->setObjectName(QStringLiteral("FRACIDADEBAIRRO"));
    CMBESTADO_CST = kit::combo(FRACIDADEBAIRRO, "CMBESTADO_CST", {.editavel = true, .letras = LETRAS_NOME, .ajustarAoMinimo = true});
    CMBCIDADE_CST = kit::combo(FRACIDADEBAIRRO, "CMBCIDADE_CST", {.editavel = true, .letras = LETRAS_NOME, .ajustarAoMinimo = true});
    CMBBAIRRO_CST = kit::combo(FRACIDADEBAIRRO, "CMBBAIRRO_CST", {.editavel = true, .letras = LETRAS_NOME, .ajustarAoMinimo = true});
    CMBLOGRADOURO_CST = kit::combo(FRACIDADEBAIRRO, "CMBLOGRADOURO_CST", {.editavel = true});
    BTLIMPARPESQUISA = new QPushButton(QStringLiteral("X"), FRACIDADEBAIRRO);
    BTLIMPARPESQUISA->setObjectName(QStringLiteral("BTLIMPARPESQUISA"));
    BTLIMPARPESQUISA->setToolTip(QStringLiteral("PERMITE LIMPAR A PESQUISA"));
    BTLIMPARPESQUISA->setAutoDefault(false);
    MSKCEPCST = new MaskEdBox(FRACIDADEBAIRRO);
    MSKCEPCST->setObjectName(QStringLiteral("MSKCEPCST"));
    // With nothing typed this mask reads "_____-___", the text CARREGAR_GRIDCEP compares with to
    // tell that no code filter is wanted.
    MSKCEPCST->setMask(QStringLiteral("#####-###"));
    {
        auto *g = new QGridLayout(FRACIDADEBAIRRO);
        g->addWidget(new QLabel(QStringLiteral("UF/ESTADO.:"), FRACIDADEBAIRRO), 0, 0);
        g->addWidget(CMBESTADO_CST, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("CIDADADE.:"), FRACIDADEBAIRRO), 0, 2);
        g->addWidget(CMBCIDADE_CST, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("BAIRRO.:"), FRACIDADEBAIRRO), 1, 0);
        g->addWidget(CMBBAIRRO_CST, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("LOGRADOURO.:"), FRACIDADEBAIRRO), 1, 2);
        g->addWidget(CMBLOGRADOURO_CST, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("CEP:"), FRACIDADEBAIRRO), 2, 0);
        g->addWidget(MSKCEPCST, 2, 1);
        g->addWidget(BTLIMPARPESQUISA, 2, 3);
    }
    l->addWidget(FRACIDADEBAIRRO);

    GRIDDADOS = new FlexGrid(FRACONSULTAR);
    GRIDDADOS->setObjectName(QStringLiteral("GRIDDADOS"));
    // Room for a dozen rows below its header: the window, sized first for
    // the information frame, left the grid two or three below the filters.
    GRIDDADOS->setMinimumHeight(GRIDDADOS->horizontalHeader()->sizeHint().height() +
                                LINHAS_VISIVEIS * GRIDDADOS->verticalHeader()->defaultSectionSize() +
                                GRIDDADOS->horizontalScrollBar()->sizeHint().height() + 2 * GRIDDADOS->frameWidth());
    l->addWidget(GRIDDADOS, 1);
    // The cast is unchecked: the screen's own layout must already exist and be a vertical one
    // before this runs.
    static_cast<QVBoxLayout *>(layout())->addWidget(FRACONSULTAR);

    // The cascade keeps its own copies of the state, city and neighbourhood codes. The handlers
    // connected below copy them into the screen's strings, and CARREGAR_GRIDCEP filters by those
    // strings, not by the combo texts.
    m_cascataCst = new CascataEndereco(CMBESTADO_CST, CMBCIDADE_CST, CMBBAIRRO_CST, this);
    m_cascataCst->manterBairroNaEscolhaDoEstado(true);
    connect(m_cascataCst, &CascataEndereco::estadoEscolhido, this, [this] { CMBESTADO_CST_Click(); });
    connect(m_cascataCst, &CascataEndereco::cidadeEscolhida, this, [this] { CMBCIDADE_CST_Click(); });
    connect(m_cascataCst, &CascataEndereco::bairroEscolhido, this, [this] { CMBBAIRRO_CST_Click(); });
    // The activated signal comes from a choice by the user, not from setCurrentIndex or
    // setEditText, so clearing the search does not run this handler.
    connect(CMBLOGRADOURO_CST, &QComboBox::activated, this, [this](int) { CMBLOGRADOURO_CST_Click(); });
    // Enter, a change in the live mode or a match option: each event is its
    // own routine.
    connect(FRAGRID, &PainelPesquisa::pesquisar, this, [this] {
        // The panel tells which of its events fired, and that name also picks the location code
        // given to tratar. CARREGAR_GRIDCEP then adds its own name and location inside this one.
        const QString rotina = QString::fromLatin1(FRAGRID->origem());
        tratar(localDe(rotina), rotina, [this] { CARREGAR_GRIDCEP(); });
    });
    connect(BTLIMPARPESQUISA, &QPushButton::clicked, this, [this] { BTLIMPARPESQUISA_Click(); });
    connect(GRIDDADOS, &FlexGrid::Click, this, [this] { GRIDDADOS_Click(); });
}

void SIS_FRMCEP::AJUSTAR_GRIDCEP() {
    tratar("S-0134-00037", "AJUSTAR_GRIDCEP", [this] {
        ajustarGradeCep(GRIDDADOS, FRAGRID, colunas());
    });
}

// Builds the query from a fixed street condition plus one AND for each filter in use. Every
// condition added must append its value in the same step, since the placeholders are matched by
// order: with only a state code of 35 the text ends in "LIKE ? AND F.cUF = ?" and the values are
// the pattern and 35.
void SIS_FRMCEP::CARREGAR_GRIDCEP() {
    tratar("S-0134-00036", "CARREGAR_GRIDCEP", [this] {
        AJUSTAR_GRIDCEP();
        QString sql = consultaEnderecoCep() + QStringLiteral(" WHERE C.ENDERECO LIKE ?");
        QVariantList v{FRAGRID->padrao()};
        auto filtro = [&](const QString &campo, const char *condicao) {
            // An empty code means no filter. The text "0" is not empty, so it does filter, by
            // zero.
            if (campo.isEmpty()) return;
            sql += QLatin1String(condicao);
            v << campo.toLongLong();
        };
        filtro(LBLCUF, " AND F.cUF = ?");
        filtro(LBLCMUN, " AND S.cMun = ?");
        filtro(LBLCODBAIRRO, " AND B.cBAIRRO = ?");
        filtro(LBLCLG, " AND Z.CLG = ?");
        // The code is compared for equality as the box shows it, underscores included, so a
        // half-typed code does not act as a prefix search.
        if (MSKCEPCST->Text() != QLatin1String("_____-___")) {
            sql += QStringLiteral(" AND C.CEP = ?");
            v << MSKCEPCST->Text();
        }
        // The order clause is joined as text because a column to sort by cannot be a bound value;
        // the combo's text passes through ordemDaListaCep and is not placed in the query here. It
        // has to follow the last condition.
        sql += ordemDaListaCep(FRAGRID->CMBORDENAR->currentText());
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        QSqlQuery q = c.executar(sql, v);
        q.setForwardOnly(true);
        const QSqlRecord r = q.record();
        // Column positions are looked up once by name, ahead of the loop, so that up to
        // LIMITE_LINHAS rows need no further name search. A name the query does not return gives
        // -1, which reads as null and leaves its cell empty.
        auto col = [&](const char *nome) { return r.indexOf(QLatin1String(nome)); };
        const int iCep = col("CEP"), iUf = col("UF"), iEstado = col("ESTADO"), iCidade = col("CIDADE"),
                  iLogr = col("LOGRADOURO"), iEnd = col("ENDERECO"), iNum = col("NUMERO"), iNomeCce = col("NOME_CCE"),
                  iCompl = col("COMPLEMENTO"), iBairro = col("BAIRRO"), iPais = col("PAIS"), iTipo = col("IDtCEP"),
                  iTipoNome = col("TIPO_CEP"), iLado = col("CEP_LADO"), iUsuario = col("USUARIO"),
                  iMaior = col("NR_MAIORQ"), iMenor = col("NR_MENORQ"), iIntervalo = col("NR_MAIORQMENORQ"),
                  iId = col("IDcep"), iSit = col("SIT_REG");
        QVector<QVector<QString>> linhas;
        bool limite = false;
        while (q.next()) {
            auto t = [&](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
            QVector<QString> l(int(colunas().size()));
            l[0] = t(iCep);
            // State code and name share one cell, such as "SP-SÃO PAULO". The null test keeps a
            // lone "-" from showing when there is no state.
            if (!q.value(iUf).isNull()) l[1] = t(iUf) + QLatin1Char('-') + t(iEstado);
            l[2] = t(iCidade);
            l[3] = t(iLogr);
            l[4] = t(iEnd);
            l[5] = t(iNum);
            // The complement text decides for the whole cell: when it is null, the name of the
            // complement kind is left out too.
            if (!q.value(iCompl).isNull()) l[6] = t(iNomeCce) + QLatin1Char(' ') + t(iCompl);
            l[7] = t(iBairro);
            l[8] = t(iPais);
            // Kind 4 is the city-wide code, so it reads "SIM" and any other kind "NÃO"; a row
            // without a kind leaves both cells empty instead of claiming "NÃO".
            if (!q.value(iTipo).isNull()) {
                l[9] = t(iTipo) + QLatin1Char('-') + t(iTipoNome);
                l[10] = q.value(iTipo).toInt() == 4 ? QStringLiteral("SIM") : QStringLiteral("NÃO");
            }
            l[11] = t(iLado);
            l[12] = t(iUsuario);
            l[13] = t(iMaior);
            l[14] = t(iMenor);
            l[15] = t(iIntervalo);
            l[16] = t(iId);
            // Null is passed separately because t() has already turned it into an empty text,
            // which could no longer be told from a stored empty one.
            l[17] = textoHomologacao(t(iSit), q.value(iSit).isNull());
            linhas.append(std::move(l));
            // The test follows the append, so the row that reaches the limit is still listed. A
            // search with exactly LIMITE_LINHAS matches therefore shows the limit message as well,
            // as no further row is read to find out.
            if (linhas.size() == LIMITE_LINHAS) {
                limite = true;
                break;
            }
        }
        // The query is closed before the grid is filled and before a message box can hold the
        // routine open.
        q.finish();
        // The count is taken here because the rows are moved into the grid just below.
        const int n = linhas.size();
        // With no match the grid stays as AJUSTAR_GRIDCEP left it, and neither the count nor the
        // help text is touched.
        if (n == 0) return;
        GRIDDADOS->setLinhas(std::move(linhas));
        // Row 0 is the header, so row n is the last one found: 40 matches occupy rows 1 to 40 and
        // row 40 is selected.
        GRIDDADOS->setRow(n);
        GRIDDADOS->show();
        GRIDDADOS->setEnabled(true);
        if (limite) {
            MsgBox(QString::fromUtf8(MSG_LIMITE));
        } else {
            LBLAJUDA->setText(QString::fromLatin1(AJUDA_GRADE_CEP));
        }
        FRAGRID->mostrarQuantidade(n);
    });
}

// ---- Filters -------------------------------------------------------------------------------

void SIS_FRMCEP::CMBESTADO_CST_Click() {
    // The state's city list and codes; a failure here goes to the screen's
    // handler like the other filters.
    tratar("S-0134-00001", "CMBESTADO_CST_Click", [this] {
        LBLCUF = m_cascataCst->LBLCUF;
        LBLUF->setText(m_cascataCst->LBLUF);
        CMBCIDADE_CST->show();
        CMBCIDADE_CST->setEnabled(true);
        // The old city and neighbourhood belong to the previous state. Kept, they would be joined
        // with the new state's code in one query and find nothing.
        LBLCODBAIRRO.clear();
        LBLCMUN.clear();
    });
}

void SIS_FRMCEP::CMBCIDADE_CST_Click() {
    tratar("S-0134-00002", "CMBCIDADE_CST_Click", [this] {
        LBLCMUN = m_cascataCst->LBLCMUN;
        // A neighbourhood of the former city must not go on filtering the new one.
        LBLCODBAIRRO.clear();
        CMBBAIRRO_CST->show();
        CMBBAIRRO_CST->setEnabled(true);
        // Choosing a city does not search by itself; it brings up the button that does, and
        // BTPESQUISAR_Click hides it again after the list is loaded.
        BTPESQUISAR->show();
    });
}

void SIS_FRMCEP::CMBBAIRRO_CST_Click() {
    tratar("S-0134-00021", "CMBBAIRRO_CST_Click", [this] {
        LBLCODBAIRRO = m_cascataCst->LBLCODBAIRRO;
        BTPESQUISAR->show();
    });
}

void SIS_FRMCEP::CMBLOGRADOURO_CST_Click() {
    tratar("S-0134-00004", "CMBLOGRADOURO_CST_Click", [this] {
        const QString t = CMBLOGRADOURO_CST->currentText();
        if (t.isEmpty()) return;
        if (t == QLatin1String("TODOS"))
            LBLCLG.clear();
        else
            LBLCLG = QString::number(
                BUSCAR_CODIGO(t, QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("LOGRADOURO"), QStringLiteral("CLG")));
    });
}

void SIS_FRMCEP::BTPESQUISAR_Click() {
    tratar("S-0134-00020", "BTPESQUISAR_Click", [this] {
        CARREGAR_GRIDCEP();
        BTPESQUISAR->hide();
    });
}

void SIS_FRMCEP::BTLIMPARPESQUISA_Click() {
    tratar("S-0134-00019", "BTLIMPARPESQUISA_Click", [this] {
        BTPESQUISAR->hide();
        CMBESTADO_CST->setCurrentIndex(-1);
        CMBESTADO_CST->setEditText(QString());
        LBLCUF.clear();
        CMBCIDADE_CST->setCurrentIndex(-1);
        CMBCIDADE_CST->setEditText(QString());
        // City and neighbourhood are closed again until the choice above them is made:
        // CMBESTADO_CST_Click enables the city and CMBCIDADE_CST_Click the neighbourhood.
        CMBCIDADE_CST->setEnabled(false);
        CMBBAIRRO_CST->setCurrentIndex(-1);
        CMBBAIRRO_CST->setEditText(QString());
        CMBBAIRRO_CST->setEnabled(false);
        LBLCODBAIRRO.clear();
        LBLCMUN.clear();
        LBLCLG.clear();
        // The cascade holds its own copies of the codes, so emptying the screen's strings alone
        // would leave the two apart.
        m_cascataCst->limpar();
        CMBLOGRADOURO_CST->setCurrentIndex(CMBLOGRADOURO_CST->findText(QStringLiteral("TODOS")));
        CMBLOGRADOURO_CST->setEditText(QStringLiteral("TODOS"));
        AJUSTAR_GRIDCEP();
    });
}

void SIS_FRMCEP::GRIDDADOS_Click() {
    tratar("S-0134-00027", "GRIDDADOS_Click", [this] {
        // A grid with the header alone, or a click that leaves the header row current, has no
        // record to open.
        if (GRIDDADOS->Rows() <= 1 || GRIDDADOS->Row() < 1) return;
        const int r = GRIDDADOS->Row();
        MSKCEP->setMaskText(GRIDDADOS->TextMatrix(r, 0));
        LBLIDcep = GRIDDADOS->TextMatrix(r, 16);
        // Under these two procedures the chosen row is also displayed. Under the others the click
        // just places the code and its key on the screen. The key and the mode word are set before
        // INICIAR_TELA, so the restarted screen finds both.
        if (LBLPSE == QLatin1String("17") || LBLPSE == QLatin1String("18")) {
            LBLPROCESSO = QStringLiteral("SEL");
            INICIAR_TELA();
        }
    });
}

}  // namespace korv
