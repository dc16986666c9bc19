// The desk's error grids, its protocol record, positions and process status.
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/data_br.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "servicedesk/arvore_processos.h"
#include "servicedesk/dsic.h"
#include "servicedesk/grade.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

namespace {

const QString DOC = QStringLiteral("KORVANDE_DOC");

// The catalogue around an error row E: module, process, the procedure whose
// key is `procedimento`, its form, topic and subject, and the status text.
QString juncoesCatalogo(const QString &procedimento) {
    return QStringLiteral(
               " LEFT JOIN korvande18_modulo M ON M.CMS = E.CMS LEFT JOIN korvande_doc_pse_processo P ON P.PSE = E.PSE "
               "LEFT JOIN korvande_doc_ast_procedimento R ON R.PRC = %1 "
               "LEFT JOIN korvande18_formulario F ON F.CFS = R.CFS "
               "LEFT JOIN korvande_doc_ast_topico T ON T.TOP = R.TOP LEFT JOIN korvande_doc_ast A ON A.AST = T.AST "
               "LEFT JOIN ZTR_STATUS S ON S.SPS = E.SPS")
        .arg(procedimento);
}

QString dataTela(const QString &iso) { return iso.size() == 10 ? dataIsoParaBr(iso, QString()) : QString(); }

// Position of a column of the result; a column missing fails the routine.
int posicao(const Recordset &rs, const char *coluna) {
    const int i = rs.indice(QLatin1String(coluna));
    if (i < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + QLatin1String(coluna));
    return i;
}

// The error grids' cells read from a result row by row, the columns found
// once and the composed cells made in one buffer.
class CelulasErro {
public:
    explicit CelulasErro(const Recordset &rs)
        : m_rs(rs), m_pse(posicao(rs, "PSE")), m_sel(posicao(rs, "SEL")), m_prc(posicao(rs, "PRC")),
          m_procedimento(posicao(rs, "NOME_PROCEDIMENTO")), m_top(posicao(rs, "TOP")), m_topico(posicao(rs, "NOME_TOPICO")),
          m_ast(posicao(rs, "AST")), m_assunto(posicao(rs, "ASSUNTO")), m_status(posicao(rs, "STATUS")) {}
    // The day in "dd/MM/yyyy"; empty when it is not a whole, valid day.
    void data(PreenchimentoGrade &p, int i) {
        dataBrDoValor(m_rs.valor(i), m_celula);
        p << m_celula;
    }
    // Key and name joined; empty when the name is null. With `quatro` the
    // key has at least four digits.
    void codigoNome(PreenchimentoGrade &p, int chave, int nome, bool quatro) {
        const QVariant v = m_rs.valor(nome);
        if (v.isNull()) p << QString();
        else juntar(p, chave, v, quatro);
    }
    // "key-name", whatever they hold.
    void juntar(PreenchimentoGrade &p, int chave, int nome, bool quatro) { juntar(p, chave, m_rs.valor(nome), quatro); }
    void juntar(PreenchimentoGrade &p, int chave, const QVariant &nome, bool quatro) {
        m_celula.truncate(0);
        acrescentarValor(m_celula, m_rs.valor(chave));
        if (quatro && m_celula.size() < 4) m_celula.prepend(QString(4 - m_celula.size(), u'0'));
        m_celula += u'-';
        acrescentarValor(m_celula, nome);
        p << m_celula;
    }
    // Cells 8 to 12 of both layouts: process, procedure, topic, subject, status.
    void catalogo(PreenchimentoGrade &p, bool quatro) {
        codigoNome(p, m_pse, m_sel, quatro);
        codigoNome(p, m_prc, m_procedimento, quatro);
        codigoNome(p, m_top, m_topico, quatro);
        codigoNome(p, m_ast, m_assunto, quatro);
        p << m_rs.valor(m_status);
    }

private:
    const Recordset &m_rs;
    const int m_pse, m_sel, m_prc, m_procedimento, m_top, m_topico, m_ast, m_assunto, m_status;
    QString m_celula;
};

}  // namespace

void SIS_FRMDSIC::filtrosPesquisa(QString &sql, QVariantList &v, const QString &usuario) const {
    if (!LBLCODUSUARIO->text().isEmpty()) {
        sql += QStringLiteral(" AND %1.CUS = ?").arg(usuario);
        v << numeroOuNulo(LBLCODUSUARIO->text());
    }
    if (!TXTCODIGOERRO->text().isEmpty()) {
        sql += QStringLiteral(" AND E.ERRO = ?");
        v << TXTCODIGOERRO->text();
    }
    if (!LBLCODCMS->text().isEmpty()) {
        sql += QStringLiteral(" AND E.CMS = ?");
        v << numeroOuNulo(LBLCODCMS->text());
    }
    if (!LBLCODCFS->text().isEmpty()) {
        sql += QStringLiteral(" AND R.CFS = ?");
        v << numeroOuNulo(LBLCODCFS->text());
    }
}

void SIS_FRMDSIC::ordemPesquisa(QString &sql, const QString &data, const QString &usuario) const {
    const QString ord = CMBORDENAR->currentText();
    if (ord == QStringLiteral("DATA EMISSAO"))
        sql += QStringLiteral(" ORDER BY ") + data;
    else if (ord == QStringLiteral("ERRO"))
        sql += QStringLiteral(" ORDER BY E.COD_ERRO");
    else if (ord == QStringLiteral("USUARIO"))
        sql += QStringLiteral(" ORDER BY ") + usuario;
    else if (ord == QStringLiteral("FORMULARIO"))
        sql += QStringLiteral(" ORDER BY F.FORMULARIO");
}

void SIS_FRMDSIC::AJUSTAR_GRIDERRO(FlexGrid *g, bool ocorrencias) {
    tratar(ocorrencias ? "S-0113-00057" : "S-0113-00053", "AJUSTAR_GRIDERRO", [&] {
        BTIMPRIMIR->hide();
        const auto E = Alinhamento::Esquerda;
        const auto C = Alinhamento::Centro;
        if (ocorrencias)
            montarGrade(g, {{"NR ERRO", 1000, C}, {"DATA EMISSÃO", 1500, E}, {"HORA", 800, E}, {"FORMULARIO", 2500, E},
                            {"ERRO", 3000, E}, {"CODIGO", 1000, E}, {"USUARIO", 2000, E}, {"COMPUTADOR", 3000, E},
                            {"PROCESSO", 5000, E}, {"PROCEDIMENTO", 5000, E}, {"TOPICO", 5000, E}, {"AST", 5000, E},
                            {"STATUS", 10000, E}});
        else
            montarGrade(g, {{"NR ERRO", 1000, C}, {"CODIGO", 1000, E}, {"ERRO", 5000, E}, {"EMISSAO", 1100, C},
                            {"HORA", 900, C}, {"QTDE", 1000, E}, {"MODULO", 2500, E}, {"FORMULARIO", 2500, E},
                            {"PROCESSO", 5000, E}, {"PROCEDIMENTO", 5000, E}, {"TOPICO", 5000, E}, {"AST", 5000, E},
                            {"SPS", 5000, E}});
        g->setEnabled(false);
    });
}

void SIS_FRMDSIC::CARREGAR_GRIDERRO() {
    tratar("S-0113-00052", "CARREGAR_GRIDERRO", [&] {
        AJUSTAR_GRIDERRO(GRIDERRO, false);
        QString sql = QStringLiteral(
            "SELECT E.NR_ERRO, E.COD_ERRO, E.ERRO, E.QTDE, E.CUS, E.DT_EM, E.HR_EM, E.PSE, E.SPS, M.CMS, M.NOME_MODULO, "
            "P.SEL, R.PRC, R.NOME_PROCEDIMENTO, F.FORMULARIO, T.TOP, T.NOME_TOPICO, A.AST, A.ASSUNTO, S.STATUS "
            "FROM KORVANDE_ERRO E") + juncoesCatalogo(QStringLiteral("P.PRC")) +
                      QStringLiteral(" WHERE E.SIT_REG = 'E' AND (E.SPS IS NULL OR E.SPS <> 999)");
        QVariantList v;
        filtrosPesquisa(sql, v, QStringLiteral("E"));
        // The error rows carry the user only as a code: "USUARIO" orders by it.
        ordemPesquisa(sql, QStringLiteral("E.DT_EM"), QStringLiteral("E.CUS"));
        Conexao &c = banco(DOC);
        TEXTO_SQL = sql;
        Recordset rs(&c, TEXTO_SQL, v, Leitura::Fluxo);
        // Each row read once, straight into the grid.
        PreenchimentoGrade linhas(GRIDERRO);
        CelulasErro celulas(rs);
        const int NR_ERRO = posicao(rs, "NR_ERRO"), COD_ERRO = posicao(rs, "COD_ERRO"), ERRO = posicao(rs, "ERRO"),
                  DT_EM = posicao(rs, "DT_EM"), HR_EM = posicao(rs, "HR_EM"), QTDE = posicao(rs, "QTDE"),
                  NOME_MODULO = posicao(rs, "NOME_MODULO"), FORMULARIO = posicao(rs, "FORMULARIO");
        for (; !rs.EOF_(); rs.MoveNext()) {
            linhas.linha();
            linhas << rs.valor(NR_ERRO) << rs.valor(COD_ERRO) << rs.valor(ERRO);
            celulas.data(linhas, DT_EM);
            linhas << rs.valor(HR_EM) << rs.valor(QTDE) << rs.valor(NOME_MODULO) << rs.valor(FORMULARIO);
            celulas.catalogo(linhas, true);
        }
        rs.Close();
        FECHAR_CONEXAO();
        linhas.concluir();
        const int n = linhas.linhas();
        if (n == 0) {
            MsgBox(QStringLiteral("Não ocorreu Seleção de Dados !"), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
            LBLITENSELECIONADOS->hide();
            TABGERAL->setTabVisible(1, false);
            return;
        }
        BTPESQUISAR->hide();
        BTIMPRIMIR->setVisible(LBLPSE == QStringLiteral("5451") || LBLPSE == QStringLiteral("5450"));
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(n) + QStringLiteral(" Items"));
        LBLITENSELECIONADOS->show();
        TABGERAL->setTabVisible(2, true);
        FRAERROS->show();
        TABGERAL->setTab(2);
        GRIDERRO->show();
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMDSIC::CARREGAR_GRIDERRO_DETALHADO(bool doErroEscolhido) {
    tratar("S-0113-00056", "CARREGAR_GRIDERRO_DETALHADO", [&] {
        FlexGrid *g = doErroEscolhido ? GRIDDETALHE_ERRO : GRIDERRO;
        AJUSTAR_GRIDERRO(g, true);
        QString sql = QStringLiteral(
            "SELECT D.NR_ERRO, D.COMPUTADOR, D.CUS, D.USUARIO, D.DT_EM, D.HR_EM, E.COD_ERRO, E.ERRO, E.SPS, E.PSE, "
            "E.PRC, M.CMS, M.NOME_MODULO, P.SEL, R.NOME_PROCEDIMENTO, F.FORMULARIO, T.TOP, T.NOME_TOPICO, A.AST, "
            "A.ASSUNTO, S.STATUS FROM KORVANDE_ERRO_RELDETALHE D LEFT JOIN KORVANDE_ERRO E ON E.NR_ERRO = D.NR_ERRO") +
                      juncoesCatalogo(QStringLiteral("E.PRC")) + QStringLiteral(" WHERE D.SIT_REG = 'E'");
        QVariantList v;
        if (doErroEscolhido) {
            if (!LBLNR_ERRO.isEmpty()) {
                sql += QStringLiteral(" AND D.NR_ERRO = ?");
                v << numeroOuNulo(LBLNR_ERRO);
            }
        } else {
            filtrosPesquisa(sql, v, QStringLiteral("D"));
            // The emission day counts only here, and only a whole, valid day.
            const QDate dia = QDate::fromString(MSKDATAEMISSAO->Text(), QStringLiteral("dd/MM/yyyy"));
            if (MSKDATAEMISSAO->Text() != QStringLiteral("__/__/____") && dia.isValid()) {
                sql += QStringLiteral(" AND D.DT_EM = ?");
                v << dia.toString(QStringLiteral("yyyy-MM-dd"));
            }
            ordemPesquisa(sql, QStringLiteral("D.DT_EM"), QStringLiteral("D.USUARIO"));
        }
        Conexao &c = banco(DOC);
        TEXTO_SQL = sql;
        Recordset rs(&c, TEXTO_SQL, v, Leitura::Fluxo);
        PreenchimentoGrade linhas(g);
        CelulasErro celulas(rs);
        const int NR_ERRO = posicao(rs, "NR_ERRO"), DT_EM = posicao(rs, "DT_EM"), HR_EM = posicao(rs, "HR_EM"),
                  FORMULARIO = posicao(rs, "FORMULARIO"), ERRO = posicao(rs, "ERRO"), COD_ERRO = posicao(rs, "COD_ERRO"),
                  CUS = posicao(rs, "CUS"), USUARIO = posicao(rs, "USUARIO"), COMPUTADOR = posicao(rs, "COMPUTADOR");
        for (; !rs.EOF_(); rs.MoveNext()) {
            linhas.linha();
            linhas << rs.valor(NR_ERRO);
            celulas.data(linhas, DT_EM);
            linhas << rs.valor(HR_EM) << rs.valor(FORMULARIO) << rs.valor(ERRO) << rs.valor(COD_ERRO);
            // The user's key and name; empty without a key.
            if (rs.valor(CUS).isNull()) linhas << QString();
            else celulas.juntar(linhas, CUS, USUARIO, false);
            linhas << rs.valor(COMPUTADOR);
            celulas.catalogo(linhas, false);
        }
        rs.Close();
        FECHAR_CONEXAO();
        linhas.concluir();
        const int n = linhas.linhas();
        if (n == 0) {
            if (!doErroEscolhido)
                MsgBox(QStringLiteral("Não ocorreu Seleção de Dados !"), Botoes::Ok, Icone::Exclamacao,
                       QStringLiteral("ATENÇÃO"));
            return;
        }
        if (!doErroEscolhido) {
            BTIMPRIMIR->show();
            LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(n) +
                                         QStringLiteral(" Items"));
            LBLITENSELECIONADOS->show();
            GRIDERRO->setEnabled(true);
        }
    });
}

void SIS_FRMDSIC::GRIDERRO_Click() {
    tratar("S-0113-00060", "GRIDERRO_Click", [&] {
        const int r = GRIDERRO->Row();
        if (r < 1 || r >= GRIDERRO->Rows()) return;
        LBLPROCESSO = QStringLiteral("SEL_ERRO");
        LBLNR_ERRO = GRIDERRO->TextMatrix(r, 0);
        CONSISTE();
        if (FLAG_CONSISTE != QStringLiteral("VER")) INICIAR_TELA();
    });
}

void SIS_FRMDSIC::TXTNUMERO_Enter() {
    tratar("S-0113-00023", "TXTNUMERO_KeyPress", [&] {
        if (TXTNUMERO->text().isEmpty()) return;
        LBLPROCESSO = QStringLiteral("SEL");
        CONSISTE();
        if (FLAG_CONSISTE == QStringLiteral("VER")) {
            TXTNUMERO->clear();
            TXTNUMERO->setFocus();
            return;
        }
        INICIAR_TELA();
    });
}

void SIS_FRMDSIC::mostrarEmissor() {
    if (LBLCUS_.isEmpty()) return;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND CUS = ?");
    Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(LBLCUS_)});
    if (!rs.EOF_()) {
        if (rs.nulo(QStringLiteral("NOME"))) {
            LBLFCEMISSAO->clear();
        } else {
            QString t = rs.texto(QStringLiteral("NOME")) + QLatin1Char('-') + MSKDATAEMISSAO->Text();
            if (!LBLHREMISSAO->text().isEmpty()) t += QLatin1Char('-') + LBLHREMISSAO->text();
            LBLFCEMISSAO->setText(t);
        }
    }
    rs.Close();
    FECHAR_CONEXAO();
}

void SIS_FRMDSIC::MOSTRAR_DADOS() {
    tratar("S-0113-00012", "MOSTRAR_DADOS", [&] {
        if (LBLNR_DSIC->text().isEmpty()) return;
        Conexao &c = banco(DOC);
        TEXTO_SQL = QStringLiteral(
            "SELECT D.CMS, D.TITULO_DSIC, D.DESCRICAO_DSIC, D.CUS, D.DT_EM, D.HR_EM, D.PSE, D.PRC, D.SPS, "
            "(SELECT MIN(E.NR_ERRO) FROM KORVANDE_ERRO E WHERE E.NR_DSIC = D.NR_DSIC) AS NR_ERRO, M.NOME_MODULO, "
            "P.SEL, P.IDPSE, R.NOME_PROCEDIMENTO, F.CFS, F.FORMULARIO, T.TOP, T.NOME_TOPICO, A.AST, A.ASSUNTO, "
            "X.STATUS_PROCESSO, S.STATUS FROM KORVANDE_DSIC D LEFT JOIN korvande18_modulo M ON M.CMS = D.CMS "
            "LEFT JOIN korvande_doc_pse_processo P ON P.PSE = D.PSE "
            "LEFT JOIN korvande_doc_ast_procedimento R ON R.PRC = P.PRC "
            "LEFT JOIN korvande18_formulario F ON F.CFS = R.CFS LEFT JOIN korvande_doc_ast_topico T ON T.TOP = R.TOP "
            "LEFT JOIN korvande_doc_ast A ON A.AST = T.AST "
            "LEFT JOIN korvande_doc_pse_processo_status X ON X.IDPSE = P.IDPSE "
            "LEFT JOIN ZTR_STATUS S ON S.SPS = D.SPS WHERE D.NR_DSIC = ? AND D.SIT_REG = 'E'");
        Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(LBLNR_DSIC->text())});
        if (!rs.EOF_()) {
            m_escrevendo = true;
            auto t = [&](const char *col) { return rs.texto(QString::fromUtf8(col)); };
            LBLNR_ERRO = t("NR_ERRO");
            LBLCODCMS->setText(t("CMS"));
            CMBMODULOKORVANDE->setEditText(rs.nulo(QStringLiteral("CMS")) ? QString() : t("NOME_MODULO"));
            LBLCODCFS->setText(t("CFS"));
            CMBFORMULARIO->setEditText(rs.nulo(QStringLiteral("CFS")) ? QString() : t("FORMULARIO"));
            MSKDATAEMISSAO->setMaskText(dataTela(t("DT_EM")));
            LBLHREMISSAO->setText(t("HR_EM"));
            LBLCUS_ = t("CUS");
            LBLAST->setText(t("AST"));
            if (rs.nulo(QStringLiteral("ASSUNTO"))) LBLAST->clear();
            CMBDOC_AST->setEditText(t("ASSUNTO"));
            LBLTOP->setText(t("TOP"));
            if (!rs.nulo(QStringLiteral("NOME_TOPICO"))) CMBDOC_TOPICO->setEditText(t("NOME_TOPICO"));
            LBLPRC_CSTA->setText(t("PRC"));
            CMBDOC_PROCEDIMENTO->setEditText(rs.nulo(QStringLiteral("PRC")) ? QString() : t("NOME_PROCEDIMENTO"));
            LBLPSE_CSTA->setText(t("PSE"));
            if (!rs.nulo(QStringLiteral("SEL"))) CMBPROCESSOS->setEditText(t("SEL"));
            TXTTITULO->setText(t("TITULO_DSIC"));
            TXTDETALHE_DSIC->setPlainText(t("DESCRICAO_DSIC"));
            LBLIDPSE = t("IDPSE");
            CMBPOSICAO_PDS->setEditText(rs.nulo(QStringLiteral("IDPSE")) ? QString() : t("STATUS_PROCESSO"));
            LBLSTATUS_ERRO->setText(t("STATUS"));
            m_escrevendo = false;
        }
        rs.Close();
        FECHAR_CONEXAO();
        mostrarEmissor();
        if (LBLIDtDSIC == QStringLiteral("1")) MOSTRAR_ERRO();
    });
}

void SIS_FRMDSIC::MOSTRAR_ERRO() {
    tratar("S-0113-00013", "MOSTRAR_ERRO", [&] {
        if (LBLNR_ERRO.isEmpty()) return;
        Conexao &c = banco(DOC);
        TEXTO_SQL = QStringLiteral(
            "SELECT E.COD_ERRO, E.ERRO, E.QTDE, E.CUS, E.DT_EM, E.HR_EM, E.PSE, P.SEL, R.PRC, R.NOME_PROCEDIMENTO, "
            "R.CFS, F.FORMULARIO, T.TOP, T.NOME_TOPICO, A.AST, A.ASSUNTO, S.STATUS FROM KORVANDE_ERRO E "
            "LEFT JOIN korvande_doc_pse_processo P ON P.PSE = E.PSE "
            "LEFT JOIN korvande_doc_ast_procedimento R ON R.PRC = P.PRC "
            "LEFT JOIN korvande18_formulario F ON F.CFS = R.CFS LEFT JOIN korvande_doc_ast_topico T ON T.TOP = R.TOP "
            "LEFT JOIN korvande_doc_ast A ON A.AST = T.AST LEFT JOIN ZTR_STATUS S ON S.SPS = E.SPS "
            "WHERE E.NR_ERRO = ? AND E.SIT_REG = 'E'");
        Recordset rs(&c, TEXTO_SQL, {numeroOuNulo(LBLNR_ERRO)});
        if (!rs.EOF_()) {
            m_escrevendo = true;
            auto t = [&](const char *col) { return rs.texto(QString::fromUtf8(col)); };
            MSKDATAEMISSAO->setMaskText(dataTela(t("DT_EM")));
            LBLHREMISSAO->setText(t("HR_EM"));
            LBLCUS_ = t("CUS");
            LBLAST->setText(rs.nulo(QStringLiteral("ASSUNTO")) ? QString() : t("AST"));
            CMBDOC_AST->setEditText(t("ASSUNTO"));
            LBLTOP->setText(t("TOP"));
            if (!rs.nulo(QStringLiteral("NOME_TOPICO"))) CMBDOC_TOPICO->setEditText(t("NOME_TOPICO"));
            LBLPRC_CSTA->setText(t("PRC"));
            CMBDOC_PROCEDIMENTO->setEditText(rs.nulo(QStringLiteral("PRC")) ? QString() : t("NOME_PROCEDIMENTO"));
            LBLPSE_CSTA->setText(t("PSE"));
            if (!rs.nulo(QStringLiteral("SEL"))) CMBPROCESSOS->setEditText(t("SEL"));
            LBLCODCFS->setText(t("CFS"));
            CMBFORMULARIO->setEditText(rs.nulo(QStringLiteral("CFS")) ? QString() : t("FORMULARIO"));
            LBLSTATUS_ERRO->setText(t("STATUS"));
            LBLCOD_ERRO->setText(t("COD_ERRO"));
            LBLERRO->setText(t("ERRO"));
            LBLQTDE->setText(t("QTDE"));
            LBLNR_ERRO_->setText(LBLNR_ERRO);
            m_escrevendo = false;
        }
        rs.Close();
        FECHAR_CONEXAO();
        mostrarEmissor();
        CARREGAR_GRIDERRO_DETALHADO(true);
    });
}

int SIS_FRMDSIC::spsPrioridade() const {
    if (OPTPRI_BAIXA->isChecked()) return 946;
    if (OPTPRI_MEDIA->isChecked()) return 947;
    if (OPTPRI_ALTA->isChecked()) return 948;
    if (OPTPRI_SUPERALTA->isChecked()) return 949;
    return 946;
}

void SIS_FRMDSIC::GRAVAR_DSIC() {
    tratar("S-0113-00102", "GRAVAR_DSIC", [&] {
        Conexao &c = banco(DOC);
        if (LBLPROCESSO != QStringLiteral("CONCLUIR")) {
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO KORVANDE_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, DT_EM, HR_EM, SPS, "
                "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
            const qint32 cus = usuarioSessao();
            c.executar(TEXTO_SQL,
                       {numeroOuNulo(LBLIDtDSIC), numeroOuNulo(LBLPSE_CSTA->text()), numeroOuNulo(LBLPRC_CSTA->text()),
                        numeroOuNulo(LBLCODCMS->text()), textoOuNulo(TXTTITULO->text()),
                        textoOuNulo(TXTDETALHE_DSIC->toPlainText()), cus > 0 ? QVariant(cus) : QVariant(),
                        DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                   : DATA_SISTEMA_SQL,
                        horaAtual(), spsPrioridade()});
            LBLNR_DSIC->setText(QString::number(c.ultimoIdDe(QStringLiteral("KORVANDE_DSIC"))));
        } else {
            QString sets;
            QVariantList v;
            if (!TXTDETALHE_DSIC->toPlainText().isEmpty()) {
                sets += QStringLiteral("DESCRICAO_DSIC = ?, ");
                v << TXTDETALHE_DSIC->toPlainText();
            }
            const QString pos = CMBPOSICAO_DSIC->currentText();
            if (pos == QStringLiteral("ADICIONAR POSIÇÃO DSIC")) {
                sets += QStringLiteral("SPS = ?, ");
                v << spsPrioridade();
            } else if (pos == QStringLiteral("ENCERRAR POSIÇÃO DSIC")) {
                sets += QStringLiteral("SPS = 999, ");
            }
            v << numeroOuNulo(LBLNR_DSIC->text());
            TEXTO_SQL = QStringLiteral("UPDATE KORVANDE_DSIC SET ") + sets + QStringLiteral("SIT_REG = 'E' WHERE NR_DSIC = ?");
            c.executar(TEXTO_SQL, v);
        }
        FECHAR_CONEXAO();
    });
}

void SIS_FRMDSIC::GRAVAR_KORVANDE_ERRO() {
    tratar("S-0113-00104", "GRAVAR_KORVANDE_ERRO", [&] {
        // A protocol without a chosen error has no error row to mark.
        if (LBLNR_ERRO.isEmpty()) return;
        Conexao &c = banco(DOC);
        if (LBLPROCESSO != QStringLiteral("CONCLUIR")) {
            TEXTO_SQL = QStringLiteral(
                "UPDATE KORVANDE_ERRO SET NR_DSIC = COALESCE(?, NR_DSIC), SPS = 976, SIT_REG = 'E' WHERE NR_ERRO = ?");
            c.executar(TEXTO_SQL, {numeroOuNulo(LBLNR_DSIC->text()), numeroOuNulo(LBLNR_ERRO)});
        } else if (LBLIDtDSIC == QStringLiteral("1")) {
            const bool fecha = CMBPOSICAO_DSIC->currentText() == QStringLiteral("ENCERRAR POSIÇÃO DSIC");
            TEXTO_SQL = fecha ? QStringLiteral("UPDATE KORVANDE_ERRO SET SPS = 999, SIT_REG = 'E' WHERE NR_ERRO = ?")
                              : QStringLiteral("UPDATE KORVANDE_ERRO SET SIT_REG = 'E' WHERE NR_ERRO = ?");
            c.executar(TEXTO_SQL, {numeroOuNulo(LBLNR_ERRO)});
        }
        FECHAR_CONEXAO();
    });
}

void SIS_FRMDSIC::CHKFIN_Click() {
    tratar("S-0113-00080", "CHKFIN_Click", [&] {
        TABGERAL->setTabVisible(6, true);
        FRAPOSICAO->show();
        btconcluir->show();
        BtSalvar->hide();
        CMBPOSICAO_DSIC->clear();
        CMBPOSICAO_DSIC->addItems({QStringLiteral("ADICIONAR POSIÇÃO DSIC"), QStringLiteral("ENCERRAR POSIÇÃO DSIC")});
        CMBPOSICAO_DSIC->setCurrentIndex(-1);
        TABGERAL->setTab(6);
    });
}

void SIS_FRMDSIC::GRAVAR_POSICAO_DSIC() {
    tratar("S-0113-00081", "GRAVAR_POSICAO_DSIC", [&] {
        const qint32 cus = usuarioSessao();
        Conexao &c = banco(DOC);
        TEXTO_SQL = QStringLiteral("INSERT INTO KORVANDE_DSIC_ARQPOSICAO (NR_DSIC, POSICAO_DSIC, CUS, DT_EM, HR_EM, SIT_REG) "
                                   "VALUES (?, ?, ?, ?, ?, 'E')");
        c.executar(TEXTO_SQL, {numeroOuNulo(LBLNR_DSIC->text()), textoOuNulo(TXTPOSICAO_DSIC->toPlainText()),
                               cus > 0 ? QVariant(cus) : QVariant(),
                               DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                          : DATA_SISTEMA_SQL,
                               horaAtual()});
        FECHAR_CONEXAO();
    });
}

void SIS_FRMDSIC::GRAVAR_PSE_PROCESSO() {
    tratar("S-0113-00082", "GRAVAR_PSE_PROCESSO", [&] {
        // A protocol without a process has no process row to write.
        if (LBLPSE_CSTA->text().isEmpty()) return;
        const QString data =
            DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : DATA_SISTEMA_SQL;
        Conexao &c = banco(DOC);
        TEXTO_SQL = QStringLiteral(
            "UPDATE korvande_doc_pse_processo SET IDPSE = COALESCE(?, IDPSE), NR_DSIC = COALESCE(?, NR_DSIC), DATA = ?, "
            "SIT_REG = 'E' WHERE PSE = ?");
        c.executar(TEXTO_SQL,
                   {numeroOuNulo(LBLIDPSE), numeroOuNulo(LBLNR_DSIC->text()), data, numeroOuNulo(LBLPSE_CSTA->text())});
        FECHAR_CONEXAO();
    });
}

void SIS_FRMDSIC::btconcluir_Click() {
    tratar("S-0113-00083", "btconcluir_Click", [&] {
        if (!acessoPermitido()) return;
        Transacao t(banco(DOC));
        if (LBLNR_DSIC->text() == QStringLiteral("NOVO")) {
            LBLPROCESSO = QStringLiteral("GERAR");
            CONSISTE();
            if (FLAG_CONSISTE == QStringLiteral("VER")) return;
            GRAVAR_DSIC();
            if (LBLIDtDSIC == QStringLiteral("1")) GRAVAR_KORVANDE_ERRO();
        }
        LBLPROCESSO = QStringLiteral("CONCLUIR");
        CONSISTE();
        if (FLAG_CONSISTE == QStringLiteral("VER")) {
            // A protocol generated above stays generated.
            t.confirmar();
            return;
        }
        GRAVAR_DSIC();
        GRAVAR_POSICAO_DSIC();
        if (LBLIDtDSIC == QStringLiteral("1")) GRAVAR_KORVANDE_ERRO();
        GRAVAR_PSE_PROCESSO();
        t.confirmar();
        BTCANCELAR_Click();
    });
}

void SIS_FRMDSIC::BTGERARDSIC_Click() {
    tratar("S-0113-00084", "BTGERARDSIC_Click", [&] {
        LBLPSE = QStringLiteral("5457");
        const QString sel = BUSCAR_SEL_PROCESSO(5457);
        int i = CMBSEL->findText(sel);
        if (i < 0) {
            CMBSEL->addItem(sel);
            i = CMBSEL->count() - 1;
        }
        CMBSEL->setCurrentIndex(i);
        CMBSEL_Click();
        // An option text without a live catalogue row still leads to the PDS road.
        if (LBLPROCESSO != QStringLiteral("PDS")) {
            LBLPSE = QStringLiteral("5457");
            LBLPROCESSO = QStringLiteral("PDS");
            INICIAR_TELA();
        }
    });
}

void SIS_FRMDSIC::CMBPOSICAO_PDS_Click() {
    tratar("S-0113-00085", "CMBPOSICAO_PDS_Click", [&] {
        Conexao &c = banco(DOC);
        TEXTO_SQL = QStringLiteral(
            "SELECT IDPSE FROM korvande_doc_pse_processo_status WHERE SIT_REG = 'E' AND STATUS_PROCESSO = ?");
        Recordset rs(&c, TEXTO_SQL, {CMBPOSICAO_PDS->currentText()});
        if (!rs.EOF_()) LBLIDPSE = rs.texto(QStringLiteral("IDPSE"));
        rs.Close();
        FECHAR_CONEXAO();
    });
}

void SIS_FRMDSIC::BTPDS_Click() {
    tratar("S-0113-00086", "BTPDS_Click", [&] {
        LBLPROCESSO = QStringLiteral("GERAR PDS");
        CONSISTE();
        if (FLAG_CONSISTE == QStringLiteral("VER")) return;
        if (!acessoPermitido()) return;
        {
            Transacao t(banco(DOC));
            GRAVAR_DSIC();
            GRAVAR_PSE_PROCESSO();
            t.confirmar();
        }
        if (CHECKDSIC->isChecked()) {
            MsgBox(QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!"));
        } else {
            IMPRIMIR_DSIC();
            MsgBox(QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
        }
        BTCANCELAR_Click();
    });
}

}  // namespace korv
