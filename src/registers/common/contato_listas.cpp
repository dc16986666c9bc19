// The contact register's lists (the contact's phones and channels, the
// contacts found) and its search frame.
#include "core/banco.h"
#include "core/combos.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "registers/common/apoio.h"
#include "registers/common/contato_cadastro.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>

namespace korv {

namespace {
const QString KORVANDE = QStringLiteral("KORVANDE");
const QString TITULO_ENTER = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
const QString TITULO_DETALHE = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");

const QVector<apoio::ColunaGrid> COLUNAS_FONE{{"IDFONE", 900, 'C'},  {"TIPO DE FONE", 2000, 'E'},
                                              {"OPERADORA", 2000, 'C'}, {"DDD", 700, 'C'},
                                              {"NUMERO", 1500, 'C'}, {"OBSERVAÇÃO", 8000, 'E'}};
const QVector<apoio::ColunaGrid> COLUNAS_COM{
    {"IDCOM", 900, 'C'}, {"TIPO DE COM", 2000, 'E'}, {"COMUNICAÇÃO", 3500, 'C'}, {"OBSERVAÇÃO", 8000, 'E'}};
const QVector<apoio::ColunaGrid> COLUNAS_INICIO{{"CTATO", 1000, 'C'},          {"NOME DO CONTATO", 5000, 'E'},
                                                {"TELEFONE", 1000, 'C'},       {"CELULAR", 1000, 'C'},
                                                {"EMAIL", 3000, 'E'},          {"TIPO DE CONTATO", 2000, 'E'},
                                                {"CARGO", 2500, 'E'},          {"ANIVERSARIO", 1500, 'C'},
                                                {"ATUALIZADA", 1500, 'C'},     {"CADASTRO", 1500, 'C'}};
const QVector<apoio::ColunaGrid> COLUNAS_GERAL{{"CTATO", 1000, 'C'},       {"NOME DO CONTATO", 5000, 'E'},
                                               {"TELEFONE", 1000, 'C'},    {"CELULAR", 1000, 'C'},
                                               {"EMAIL", 3000, 'E'},       {"TIPO RAZAO", 1200, 'E'},
                                               {"RAZAO SOCIAL", 5000, 'E'}, {"TIPO DE CONTATO", 2000, 'E'},
                                               {"CARGO", 2500, 'E'},       {"ANIVERSARIO", 1500, 'C'},
                                               {"ATUALIZADA", 1500, 'C'},  {"CADASTRO", 1500, 'C'}};

// The joins that name each contact's entity: one per register table, each
// taken only for the contact types kept in that table, so that every
// contact finds its own entity (the table names come from the whitelist).
struct JuncaoRazao {
    QString juncoes;
    QString nome;  // expression of the entity's name
};
JuncaoRazao juncaoRazao(const QList<int> &tipos) {
    std::map<QString, QList<int>> porTabela;
    for (int t : tipos) {
        const QString tab = tabelaDoTipo(t);
        if (!tab.isEmpty()) porTabela[tab].append(t);
    }
    JuncaoRazao j;
    QStringList nomes;
    int n = 0;
    for (const auto &[tabela, ts] : porTabela) {
        const QString alias = QStringLiteral("R%1").arg(++n);
        QStringList lista;
        for (int t : ts) lista << QString::number(t);
        j.juncoes += QStringLiteral(" LEFT JOIN %1 %2 ON C.IDtRS IN (%3) AND %2.CRS = C.CRS")
                         .arg(tabela, alias, lista.join(QLatin1Char(',')));
        nomes << alias + QStringLiteral(".RAZAO_SOCIAL");
    }
    if (nomes.isEmpty()) j.nome = QStringLiteral("NULL");
    else if (nomes.size() == 1) j.nome = nomes.first();
    else j.nome = QStringLiteral("COALESCE(%1)").arg(nomes.join(QLatin1Char(',')));
    return j;
}

QString dataCelula(const Recordset &rs, const char *coluna) {
    return apoio::dataTela(rs.texto(QString::fromLatin1(coluna)));
}
}  // namespace

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRID() {
    tratar("S-0183-00016", "AJUSTAR_GRID", [&] {
        apoio::ajustarGrid(GRIDDADOS, COLUNAS_INICIO);
        GRIDDADOS->setFixedCols(1);
    });
}

void SIS_FRMCADASTRO_CONTATO::GRIDDADOS_Click() {
    tratar("S-0183-00023", "GRIDDADOS_Click", [] {});
}

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDFONE() {
    tratar("S-0183-00026", "AJUSTAR_GRIDFONE", [&] { apoio::ajustarGrid(GRIDFONE, COLUNAS_FONE); });
}

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDCOM() {
    tratar("S-0183-00028", "AJUSTAR_GRIDCOM", [&] { apoio::ajustarGrid(GRIDCOM, COLUNAS_COM); });
}

void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDFONE() {
    tratar("S-0183-00027", "CARREGAR_GRIDFONE", [&] {
        AJUSTAR_GRIDFONE();
        const QVariant ctato = apoio::chaveOuNulo(LBLCODCTATO);
        if (ctato.isNull()) return;
        Recordset rs(&banco(KORVANDE),
                     QStringLiteral("SELECT C.IDfone, C.DDD, C.FONE, C.OBSERVACAO, B.NOME_IDFONE, O.NOME_OPERADORA "
                                    "FROM SIS_RS_CONTATO_IDFONE C LEFT JOIN ZTR_IDFONE B ON C.cIDFONE = B.cIDFONE "
                                    "LEFT JOIN ZTR_IDFONE_operadora O ON C.cIDFoneop = O.cIDFoneop "
                                    "WHERE C.CTATO = ? AND C.SIT_REG = 'E' ORDER BY C.FONE"),
                     {ctato});
        if (apoio::encherGrid(GRIDFONE, rs,
                              {QStringLiteral("IDfone"), QStringLiteral("NOME_IDFONE"), QStringLiteral("NOME_OPERADORA"),
                               QStringLiteral("DDD"), QStringLiteral("FONE"), QStringLiteral("OBSERVACAO")}) == 0)
            LBLITG->hide();
    });
}

// The contact's channels, whatever the owner labels hold (a contact chosen
// in the general consult shows its channels too).
void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDCOM() {
    tratar("S-0183-00029", "CARREGAR_GRIDCOM", [&] {
        AJUSTAR_GRIDCOM();
        const QVariant ctato = apoio::chaveOuNulo(LBLCODCTATO);
        if (ctato.isNull()) return;
        Recordset rs(&banco(KORVANDE),
                     QStringLiteral("SELECT C.IDCOM, C.COMUNICACAO, C.OBSERVACAO, B.NOME_IDCOM "
                                    "FROM SIS_RS_CONTATO_IDCOM C LEFT JOIN ZTR_IDCOM B ON C.cIDCOM = B.cIDCOM "
                                    "WHERE C.CTATO = ? AND C.SIT_REG = 'E' ORDER BY C.COMUNICACAO"),
                     {ctato});
        if (apoio::encherGrid(GRIDCOM, rs,
                              {QStringLiteral("IDCOM"), QStringLiteral("NOME_IDCOM"), QStringLiteral("COMUNICACAO"),
                               QStringLiteral("OBSERVACAO")}) == 0)
            LBLITG->hide();
    });
}

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRIDCONTATO() {
    tratar("S-0183-00033", "AJUSTAR_GRIDCONTATO", [&] {
        GRIDCONTATO->hide();
        apoio::ajustarGrid(GRIDCONTATO, pse("79") ? COLUNAS_GERAL : COLUNAS_INICIO);
        GRIDCONTATO->setFixedCols(1);
        GRIDCONTATO->show();
        GRIDCONTATO->setEnabled(true);
    });
}

void SIS_FRMCADASTRO_CONTATO::CARREGAR_GRIDCONTATO() {
    tratar("S-0183-00034", "CARREGA_GRIDCONTATO", [&] {
        AJUSTAR_GRIDCONTATO();
        const bool geral = pse("79");
        QVariantList v;
        QList<int> tipos;
        if (geral) {
            for (int t = 1; t <= 27; ++t) tipos << t;
        } else {
            if (LBLCRS.isEmpty() || LBLIDtRS.isEmpty()) return;
            tipos << LBLIDtRS.toInt();
        }
        const JuncaoRazao r = juncaoRazao(tipos);
        QString sql = QStringLiteral(
                          "SELECT C.CTATO, C.NOME_CONTATO, C.FONE, C.CELULAR, C.EMAIL, C.DT_UCTO, C.DT_NIVER, C.DT_EM, "
                          "C.CUS, B.IDtipoctato, B.TIPO_CONTATO, %1 AS RAZAO_SOCIAL, T.IDtRS, T.TIPO_RS, F.cCARGO, "
                          "F.NOME_CARGO FROM SIS_RS_CONTATO C "
                          "LEFT JOIN SIS_RS_CONTATO_TIPO B ON C.IDtipoctato = B.IDtipoctato")
                          .arg(r.nome);
        sql += r.juncoes;
        sql += QStringLiteral(" LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = C.IDtRS"
                              " LEFT JOIN ZTR_CARGO F ON F.cCARGO = C.cCARGO WHERE C.SIT_REG = 'E'");
        if (!geral) {
            sql += QStringLiteral(" AND C.IDtRS = ? AND C.CRS = ?");
            v << apoio::chaveOuNulo(LBLIDtRS) << apoio::chaveOuNulo(LBLCRS);
        }
        const QString texto = TXTPESQUISA->text();
        if (OPTQQPARTE->isChecked()) {
            sql += QStringLiteral(" AND C.NOME_CONTATO LIKE ?");
            v << QStringLiteral("%") + texto + QStringLiteral("%");
        } else if (OPTCOMECA->isChecked()) {
            sql += QStringLiteral(" AND C.NOME_CONTATO LIKE ?");
            v << texto + QStringLiteral("%");
        } else if (OPTFIM->isChecked()) {
            sql += QStringLiteral(" AND C.NOME_CONTATO LIKE ?");
            v << QStringLiteral("%") + texto;
        }
        if (!LBLCODCARGO.isEmpty()) {
            sql += QStringLiteral(" AND F.cCARGO = ?");
            v << apoio::chaveOuNulo(LBLCODCARGO);
        }
        if (!LBLCODCONTATO.isEmpty()) {
            sql += QStringLiteral(" AND B.IDtipoctato = ?");
            v << apoio::chaveOuNulo(LBLCODCONTATO);
        }
        const QString opcao = CMBOPCST->currentText();
        if (opcao == QLatin1String("FONE")) {
            if (MSKTEL8->Text() != MSKTEL8->textoVazio()) {
                sql += QStringLiteral(" AND C.FONE = ?");
                v << MSKTEL8->Text();
            }
        } else if (opcao == QLatin1String("CELULAR")) {
            MaskEdBox *caixa = OPT8CST->isChecked() ? MSKTEL8 : MSKTEL9;
            if (caixa->Text() != caixa->textoVazio()) {
                sql += QStringLiteral(" AND C.CELULAR = ?");
                v << caixa->Text();
            }
        }
        const QString ordem = CMBORDENAR->currentText();
        if (ordem == QLatin1String("NOME")) sql += QStringLiteral(" ORDER BY C.NOME_CONTATO");
        else if (ordem == QLatin1String("CODIGO")) sql += QStringLiteral(" ORDER BY C.CTATO");

        Recordset rs(&banco(KORVANDE), sql, v);
        QVector<QVector<QString>> linhas;
        for (; !rs.EOF_(); rs.MoveNext()) {
            QVector<QString> l{rs.texto(QStringLiteral("CTATO")), rs.texto(QStringLiteral("NOME_CONTATO")),
                               rs.texto(QStringLiteral("FONE")), rs.texto(QStringLiteral("CELULAR")),
                               rs.texto(QStringLiteral("EMAIL"))};
            if (geral) l << rs.texto(QStringLiteral("TIPO_RS")) << rs.texto(QStringLiteral("RAZAO_SOCIAL"));
            l << rs.texto(QStringLiteral("TIPO_CONTATO")) << rs.texto(QStringLiteral("NOME_CARGO"))
              << dataCelula(rs, "DT_NIVER") << dataCelula(rs, "DT_UCTO") << dataCelula(rs, "DT_EM");
            linhas << l;
        }
        if (linhas.isEmpty()) return;
        GRIDCONTATO->setLinhas(linhas);
        GRIDCONTATO->setRow(GRIDCONTATO->Rows() - 1);
        GRIDCONTATO->setVisible(true);
    });
}

// ---------------------------------------------------------------------------
// The search frame

void SIS_FRMCADASTRO_CONTATO::TXTPESQUISA_Change() {
    tratar("S-0183-00035", "TXTPESQUISA_Change", [&] {
        if (FRAGRID->title() == TITULO_DETALHE && !TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::LBLMNOMEPRODUTO_Click() {
    tratar("S-0183-00037", "LBLMNOMEPRODUTO_Click", [&] {
        if (FRAGRID->title() == TITULO_ENTER) FRAGRID->setTitle(TITULO_DETALHE);
        else if (FRAGRID->title() == TITULO_DETALHE) FRAGRID->setTitle(TITULO_ENTER);
    });
}

void SIS_FRMCADASTRO_CONTATO::LBLLIMPARPESQUISA_Click() {
    tratar("S-0183-00041", "LBLLIMPARPESQUISA_Click", [&] { TXTPESQUISA->clear(); });
}

void SIS_FRMCADASTRO_CONTATO::OPTCOMECA_Click() {
    tratar("S-0183-00040", "OPTCOMECA_Click", [&] {
        if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::OPTQQPARTE_Click() {
    tratar("S-0183-00039", "OPTQQPARTE_Click", [&] {
        if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::OPTFIM_Click() {
    tratar("S-0183-00038", "OPTFIM_Click", [&] {
        if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBOPCST_Click() {
    tratar("S-0183-00044", "CMBOPCST_Click", [&] {
        const QString t = CMBOPCST->currentText();
        if (t.isEmpty()) return;
        MSKTEL8->setMaskText(QStringLiteral("____.____"));
        MSKTEL9->setMaskText(QStringLiteral("_.____.____"));
        MSKTEL8->hide();
        MSKTEL9->hide();
        FRACST->hide();
        if (t == QLatin1String("FONE")) {
            MSKTEL8->show();
        } else if (t == QLatin1String("CELULAR")) {
            (OPT8CST->isChecked() ? MSKTEL8 : MSKTEL9)->show();
            FRACST->show();
        }
        BTPESQUISAR->show();
    });
}

void SIS_FRMCADASTRO_CONTATO::OPT8CST_Click() {
    tratar("S-0183-00042", "OPT8CST_Click", [&] {
        MSKTEL8->show();
        MSKTEL9->hide();
    });
}

void SIS_FRMCADASTRO_CONTATO::OPT9CST_Click() {
    tratar("S-0183-00043", "OPT9CST_Click", [&] {
        MSKTEL9->show();
        MSKTEL8->hide();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBCONTATOCST_Click() {
    tratar("S-0183-00045", "CMBCONTATOCST_Click ", [&] {
        if (CMBCONTATOCST->currentText().isEmpty()) return;
        LBLCODCONTATO = QString::number(BUSCAR_CODIGO(CMBCONTATOCST->currentText(), QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                                      QStringLiteral("TIPO_CONTATO"), QStringLiteral("IDtipoctato")));
        BTPESQUISAR->show();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBCARGOCST_Click() {
    tratar("S-0183-00047", "CMBCARGOCST_Click", [&] {
        if (CMBCARGOCST->currentText().isEmpty()) return;
        LBLCODCARGO = QString::number(BUSCAR_CODIGO(CMBCARGOCST->currentText(), QStringLiteral("ZTR_CARGO"),
                                                    QStringLiteral("NOME_CARGO"), QStringLiteral("cCARGO")));
        if (!TXTPESQUISA->text().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::CMBORDENAR_Click() {
    tratar("S-0183-00046", "CMBORDENAR_Click", [&] {
        if (!CMBORDENAR->currentText().isEmpty()) CARREGAR_GRIDCONTATO();
    });
}

void SIS_FRMCADASTRO_CONTATO::BTPESQUISAR_Click() {
    tratar("S-0183-00048", "BTPESQUISAR_Click", [&] { CARREGAR_GRIDCONTATO(); });
}

void SIS_FRMCADASTRO_CONTATO::GRIDCONTATO_Click() {
    tratar("S-0183-00022", "GRIDCONTATO_Click", [&] {
        if (GRIDCONTATO->Rows() <= 1) return;
        const int r = std::max(1, GRIDCONTATO->Row());
        LBLCODCTATO = GRIDCONTATO->TextMatrix(r, 0);
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

}  // namespace korv
