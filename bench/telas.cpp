// The screens that list large results, measured as the client search is
// (bench/pesquisa_cliente.cpp): each screen driven offscreen, every
// statement it runs meanwhile captured from the data layer and run again
// alone on the same database, stepped to its last row, and again with each
// value taken from the driver once; medians of several runs of the
// screen's action and of its statements, the ratios, and the process's
// memory once the grid holds its rows and at its peak during the action.
//
//   build/bench/bench_telas [rows] [mariadb] [repetitions] [screens...]
//
// rows: registers, errors and session-log rows (messages: one in twenty,
// a tenth of them new for one user; the pad is also opened by a user with
// no message, beside it, and the difference of the two reported). screens: any of fornecedor, empresa,
// cartorio, painel, log, dsic, correio, piso (the pad's window made by Qt
// alone, after correio), produto (all by default). SQLite by default,
// in a temporary folder; with "mariadb" the server named by
// KORVANDE_TEST_MYSQL_SOCKET. With KORVANDE_BENCH_PASTA set the database is
// kept (on SQLite in that folder, on MariaDB not dropped) and a later run
// with the same number of rows loads nothing again; KORVANDE_BENCH_BANCO
// names the MariaDB database (korv_bench_telas without it), so databases of
// several sizes can be kept side by side. KORVANDE_BENCH_MEMORIA_QUENTE:
// see `descarregar` below.
#include "ambiente_bench.h"
#include "medicao_bench.h"
#include "core/banco.h"
#include "core/busca_nomes.h"
#include "core/contexto.h"
#include "core/esquema.h"
#include "core/globais.h"
#include "messaging/correio_tela.h"
#include "messaging/ligar.h"
#include "platform/encerrar.h"
#include "platform/flexgrid.h"
#include "platform/scripted_dialogs.h"
#ifndef KORV_BENCH_SO_LISTAS
#include "produtos/consulta_produto.h"
#include "produtos/consulta_produto_tela.h"
#include "produtos/ligar.h"
#include "registers/common/tela_juridica.h"
#include "registers/empresa/ligar.h"
#include "registers/empresa/empresa.h"
#include "registers/fornecedor/ligar.h"
#include "registers/fornecedor/fornecedor.h"
#include "registers/orgaopublico/ligar.h"
#include "registers/igreja_geral/ligar.h"
#include "registers/cartorio/ligar.h"
#include "registers/fundacao/ligar.h"
#include "registers/ong/ligar.h"
#include "registers/orgaopublico/orgaopublico.h"
#include "registers/igreja_geral/igreja_geral.h"
#include "registers/cartorio/cartorio.h"
#include "registers/fundacao/fundacao.h"
#include "registers/ong/ong.h"
#endif
#include "servicedesk/dsic.h"
#include "servicedesk/ligar.h"
#include "settings/supervisor_painel.h"
#include "support/banco_teste.h"
#include "ui/tela.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

using namespace korv;
using namespace korv::bench;

namespace {

// ---- Registers ------------------------------------------------------------------

#ifndef KORV_BENCH_SO_LISTAS
void carregarCadastro(const QString &tabela, int idtRS, qint64 n) {
    if (contar(tabela) == n) return;
    encherRegistro(tabela, QStringLiteral("RAZAO_SOCIAL, FANTASIA, ETIQUETA, IDtRS, IDcep, SIT_REG"),
                   QStringLiteral("CONCAT($R, ' ', $S1, ' ', $S2, ' LTDA ', $I7), CONCAT($S1, ' ', $S2), 'E', %1, 9001, 'E'")
                       .arg(idtRS),
                   n);
}

template <class T>
void medirCadastro(const char *nome, int vezes) {
    auto &t = tela<T>();
    t.show();
    for (int i = 0; i < t.CMBSEL->count(); ++i)
        if (t.CMBSEL->itemText(i).contains(QLatin1String("CONSULTAR"))) {
            t.CMBSEL->setCurrentIndex(i);
            break;
        }
    t.CMBSEL_Click();
    const struct {
        const char *texto;
        QRadioButton *modo;
        const char *descricao;
    } buscas[] = {
        {"ROCHA LIMA LTDA 0012", t.pesquisa->OPTQQPARTE, "Q.Q PARTE"},
        {"LTDA 0999999", t.pesquisa->OPTFIM, "FIM"},
        {"SILVA SANTOS", t.pesquisa->OPTQQPARTE, "Q.Q PARTE"},
        {"construcao silva", t.pesquisa->OPTQQPARTE, "Q.Q PARTE"},
    };
    for (const auto &b : buscas) {
        b.modo->setChecked(true);
        t.pesquisa->TXTPESQUISA->setText(QString::fromUtf8(b.texto));
        const Medida m = medir(
            vezes, nullptr, [&] { QTest::keyClick(t.pesquisa->TXTPESQUISA, Qt::Key_Return); },
            [&] { return t.GRIDDADOS->Rows() - 1; });
        // The search statement without the name index.
        usarIndiceTrigrama(false);
        QVariantList v;
        const QString plano = t.pesquisa->montarSql(v);
        usarIndiceTrigrama(true);
        std::vector<double> sem;
        for (int i = 0; i < vezes; ++i) sem.push_back(rodar({{&banco(QStringLiteral("KORVANDE")), plano, v}}));
        // A search by any part or by the end of up to 2 000 rows: under 50 ms
        // on SQLite, 100 ms on the server.
        Limite l = limiteTela(m);
        if (m.linhas <= 2000) l = e(l, ate(QStringLiteral("tela"), m.tela, mariadb ? 100 : 50, QStringLiteral("ms")));
        linha(nome, QStringLiteral("\"%1\" %2").arg(QString::fromUtf8(b.texto), QString::fromUtf8(b.descricao)), m,
              QStringLiteral("sem o índice: %1 ms").arg(mediana(sem), 0, 'f', 1), l);
    }
    Global<T>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
#endif

// ---- Errors, sessions and messages ------------------------------------------------

void carregarErros(qint64 n, qint32 cus) {
    if (contar(QStringLiteral("KORVANDE_ERRO")) == n) return;
    direto(QStringLiteral("DELETE FROM KORVANDE_ERRO"));
    encherTabela(QStringLiteral("KORVANDE_ERRO"),
                 QStringLiteral("COD_ERRO, ERRO, QTDE, CUS, DT_EM, HR_EM, PSE, CMS, SPS, SIT_REG"),
                 QStringLiteral("CONCAT('S-0113-', $I7), CONCAT('CARREGAR_', $S1), 1, %1, '2026-03-01', '10:00:00', 1870, 1, "
                                "975, 'E'")
                     .arg(cus),
                 n);
}

void carregarSessoes(qint64 n, qint32 cus) {
    if (contar(QStringLiteral("KORVANDE_LOG")) == n) return;
    direto(QStringLiteral("DELETE FROM KORVANDE_LOG"));
    encherTabela(QStringLiteral("KORVANDE_LOG"),
                 QStringLiteral("CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, DT_FECHA, HR_FECHA, SIT_REG"),
                 QStringLiteral("%1, 1, CONCAT('PC-', $S1), 'KORVANDE', '2026-03-01', '08:00:00', '2026-03-01', '18:00:00', "
                                "'F'")
                     .arg(cus),
                 n);
}

void carregarMensagens(qint64 n, qint32 dono, qint32 outro) {
    if (contar(QStringLiteral("SIS_CORREIO")) == n) return;
    direto(QStringLiteral("DELETE FROM SIS_CORREIO"));
    // A tenth of the messages are new ones for the user measured; the rest
    // are read, or another user's.
    encherTabela(QStringLiteral("SIS_CORREIO"),
                 QStringLiteral("cUS_Dest, CUS, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, DT_EM, HR_EM, sMSG, SPS, SIT_REG"),
                 QStringLiteral("CASE WHEN $I % 10 = 0 THEN %1 ELSE %2 END, %2, $S1, $S2, CONCAT('ASSUNTO ', $R, ' ', $I7), "
                                "'2026-03-01', '09:00:00', 1 + $I % 3, CASE WHEN $I % 10 = 0 THEN 925 ELSE 926 END, 'E'")
                     .arg(dono)
                     .arg(outro),
                 n);
}

// The message pad's first view made by Qt alone, none of the screen's code
// and no statement: the same window size, the button bar (the three
// buttons the view shows, the others hidden in their places), the
// operation frame with its two combos and the word-wrapped help label, the
// tab strip of six tabs with five hidden, and on the shown tab the order
// combo and a grid of eight columns holding its header row; put in a
// scroll area where the desktop is smaller than the window, as the pad is.
// What opening the pad costs whatever the screen's code does.
QDialog *pisoCorreio() {
    auto *janela = new QDialog;
    janela->setWindowTitle(QStringLiteral("CORREIO INTERNO DO SISTEMA KORVANDE"));
    auto *conteudo = new QWidget;
    auto *raiz = new QVBoxLayout(conteudo);
    auto *barra = new QHBoxLayout;
    const char *botoes[] = {"SALVAR", "Ler Msg", "Arquivar", "Excluir", "Im&primir", "Cancelar", "Ajuda", "&Sair"};
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(botoes[i]));
        QSizePolicy sp = b->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        barra->addWidget(b);
        if (i < 5) b->hide();
    }
    barra->addStretch();
    raiz->addLayout(barra);
    auto *opcao = new QGroupBox(QStringLiteral("CORREIO INTERNO"));
    auto *lo = new QHBoxLayout(opcao);
    auto *sel = new QComboBox;
    sel->addItem(QStringLiteral("CORREIO-CONSULTAR CORREIO INTERNO"));
    sel->setMinimumWidth(260);
    auto *op = new QComboBox;
    op->addItems({QStringLiteral("MENSAGEM MOVAS"), QStringLiteral("MENSAGEM LIDAS"), QStringLiteral("MENSAGEM ARQUIVADAS"),
                  QStringLiteral("MENSAGEM PENDENTE"), QStringLiteral("TODAS MENSAGEM"), QStringLiteral("SELECIONAR MENSAGEM")});
    op->setMinimumWidth(200);
    auto *ajuda = new QLabel(QStringLiteral("SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA"));
    ajuda->setWordWrap(true);
    lo->addWidget(sel);
    lo->addWidget(op);
    lo->addWidget(ajuda, 1);
    raiz->addWidget(opcao);
    auto *abas = new QTabWidget;
    const char *titulos[] = {"CORREIO INTERNO", "RAZAO SOCIAL", "MENSAGEM", " Nova Msg Correio", "CONTATO NOVO",
                             "Mensagem(s)"};
    QWidget *lista = nullptr;
    for (int i = 0; i < 6; ++i) {
        auto *pagina = new QGroupBox;
        abas->addTab(pagina, QString::fromUtf8(titulos[i]));
        lista = pagina;
    }
    auto *v = new QVBoxLayout(lista);
    auto *h = new QHBoxLayout;
    auto *ordem = new QComboBox;
    ordem->addItems({QStringLiteral("NOME"), QStringLiteral("EMITENTE"), QStringLiteral("EMISSÃO")});
    h->addWidget(new QLabel(QStringLiteral("ORDENAR POR .:")));
    h->addWidget(ordem);
    h->addStretch();
    v->addLayout(h);
    auto *grade = new QTableView;
    auto *modelo = new QStandardItemModel(1, 8, grade);
    const struct {
        const char16_t *titulo;
        int largura;
    } colunas[] = {{u"STATUS", 1200},   {u"EMITENTE", 5000},  {u"DATA EMISSÃO", 1900},  {u"HORA", 1300},
                   {u"ASSUNTO", 10000}, {u"SITUACÃO", 2500}, {u"DESTINATARIO", 2500}, {u"MSG", 1500}};
    for (int c = 0; c < 8; ++c) modelo->setItem(0, c, new QStandardItem(QString::fromUtf16(colunas[c].titulo)));
    grade->setModel(modelo);
    grade->horizontalHeader()->hide();
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setDefaultSectionSize(18);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < 8; ++c) grade->setColumnWidth(c, colunas[c].largura / 15);
    v->addWidget(grade, 1);
    for (int i = 0; i < 5; ++i) abas->setTabVisible(i, false);
    abas->setCurrentIndex(5);
    raiz->addWidget(abas, 1);
    auto *l = new QVBoxLayout(janela);
    l->setContentsMargins(0, 0, 0, 0);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.width() < 1000 || area.height() < 640) {
        auto *rolagem = new QScrollArea;
        rolagem->setFrameShape(QFrame::NoFrame);
        rolagem->setWidgetResizable(true);
        rolagem->setWidget(conteudo);
        l->addWidget(rolagem);
        janela->resize(std::min(1000, area.width()), std::min(640, area.height()));
    } else {
        l->addWidget(conteudo);
        janela->resize(1000, 640);
    }
    janela->move(0, 0);
    janela->show();
    return janela;
}

#ifndef KORV_BENCH_SO_LISTAS
void carregarProdutos(qint64 n) {
    if (contar(QStringLiteral("SIS_PRODUTO")) == n) return;
    direto(QStringLiteral("DELETE FROM SIS_PRODUTO"));
    direto(QStringLiteral("DELETE FROM SIS_PRODUTO_ESTOQUE"));
    // Sales products (stock kind 1), named with the client benchmark's words.
    encherTabela(QStringLiteral("SIS_PRODUTO"), QStringLiteral("CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG"),
                 QStringLiteral("$I, $I, CONCAT('PECA ', $R, ' ', $S1, ' ', $S2, ' ', $I7), 'E', 'E'"), n);
    encherTabela(QStringLiteral("SIS_PRODUTO_ESTOQUE"), QStringLiteral("CODPROD, EV, ER, SIT_REG"),
                 QStringLiteral("$I, 'S', 'N', 'E'"), n);
    direto(mariadb ? QStringLiteral("ANALYZE TABLE SIS_PRODUTO, SIS_PRODUTO_ESTOQUE") : QStringLiteral("ANALYZE"));
}

// The product lookup as the stock listing opens it, searching product names.
void medirProduto(int vezes) {
    abrirConsultaProduto({QStringLiteral("RELATORIO CADESTOQUE"), true, QString()});
    auto &t = tela<SIS_FRMACESSO_CSTPRODUTO>();
    const struct {
        const char *texto;
        QRadioButton *modo;
        const char *descricao;
    } buscas[] = {
        {"ROCHA LIMA 0012", t.FRAGRID->OPTQQPARTE, "Q.Q PARTE"},
        {"SILVA SANTOS", t.FRAGRID->OPTQQPARTE, "Q.Q PARTE"},
        {"PECA FARMACIA", t.FRAGRID->OPTCOMECA, "COMEÇO"},
    };
    for (const auto &b : buscas) {
        b.modo->setChecked(true);
        t.FRAGRID->TXTPESQUISA->setText(QString::fromUtf8(b.texto));
        const Medida m = medir(
            vezes, nullptr, [&] { QTest::keyClick(t.FRAGRID->TXTPESQUISA, Qt::Key_Return); },
            [&] { return t.GRIDESTOQUE->Rows() - 1; });
        linha("consulta de produtos", QStringLiteral("\"%1\" %2").arg(QString::fromUtf8(b.texto), QString::fromUtf8(b.descricao)),
              m);
    }
    Global<SIS_FRMACESSO_CSTPRODUTO>::descarregar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
#endif

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString markdown = opcaoMarkdown(argc, argv);
    const QString comandoDaExecucao = comando(argc, argv);
    QApplication app(argc, argv);
    const qint64 n = argc > 1 ? std::atoll(argv[1]) : 1000000;
    mariadb = argc > 2 && QByteArray(argv[2]) == "mariadb";
    const int vezes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    QStringList telas;
    for (int i = 4; i < argc; ++i) telas << QString::fromLocal8Bit(argv[i]);
    if (telas.isEmpty())
        telas = {QStringLiteral("fornecedor"), QStringLiteral("empresa"), QStringLiteral("cartorio"), QStringLiteral("painel"),
                 QStringLiteral("log"),        QStringLiteral("dsic"),    QStringLiteral("correio"),
                 QStringLiteral("piso"),       QStringLiteral("produto")};
    setEncerrarHook([](int c) { falhar(QStringLiteral("programa encerrado (%1)").arg(c)); });
    DialogsRoteirizados dlg;
    const bench::PastaDaExecucao execucao(QStringLiteral("korv_bench_telas"));
    bench::prepararAmbiente(execucao.pasta, execucao.guardada, mariadb, execucao.banco);
#ifndef KORV_BENCH_SO_LISTAS
    ligarFornecedor();
    ligarEmpresa();
    ligarOrgaoPublico();
    ligarIgrejaGeral();
    ligarCartorio();
    ligarFundacao();
    ligarOng();
#endif
    ligarServicedesk();
    ligarMensagens();
#ifndef KORV_BENCH_SO_LISTAS
    ligarProdutos();
#endif
    bench::prepararEsquema(mariadb);
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep = 9001")).toInt() == 0)
        c.executar(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, SIT_REG) "
                                  "VALUES (9001, '01310-100', 1, 2, 'PAULISTA', 'E')"));
    const qint32 chefe = usuario(QStringLiteral("CHEFE"), 5), ana = usuario(QStringLiteral("ANA"), 2);
    DATA_SISTEMA = QStringLiteral("17/03/2026");
    DATA_SISTEMA_SQL = QStringLiteral("2026-03-17");

    std::printf("motor: %s, linhas: %lld, repetições: %d\n", mariadb ? "MariaDB" : "SQLite", n, vezes);
    {
        QFile f(QStringLiteral("/proc/loadavg"));
        if (f.open(QIODevice::ReadOnly)) std::printf("loadavg antes: %s", f.readAll().constData());
    }
#ifndef KORV_BENCH_SO_LISTAS
    if (telas.contains(QStringLiteral("fornecedor"))) carregarCadastro(QStringLiteral("SIS_RS_FORNECEDOR"), 4, n);
    if (telas.contains(QStringLiteral("empresa"))) carregarCadastro(QStringLiteral("SIS_RS_EMPRESA"), 10, n);
    if (telas.contains(QStringLiteral("cartorio"))) carregarCadastro(QStringLiteral("SIS_RS_CARTORIO"), 18, n);
#endif
    if (telas.contains(QStringLiteral("painel")) || telas.contains(QStringLiteral("dsic"))) carregarErros(n, ana);
    if (telas.contains(QStringLiteral("log"))) carregarSessoes(n, ana);
#ifndef KORV_BENCH_SO_LISTAS
    if (telas.contains(QStringLiteral("produto"))) carregarProdutos(n);
#endif
    if (telas.contains(QStringLiteral("correio"))) carregarMensagens(std::max<qint64>(n / 20, 1), ana, chefe);
    malloc_trim(0);

    iniciarTabelaTelas();
    entrar(chefe);
#ifndef KORV_BENCH_SO_LISTAS
    if (telas.contains(QStringLiteral("fornecedor"))) {
        TELA_CHAMADORA = QStringLiteral("CADASTRO FORNECEDOR");
        medirCadastro<SIS_FRMCADASTRO_FORNECEDOR>("fornecedor", vezes);
    }
    if (telas.contains(QStringLiteral("empresa"))) {
        TELA_CHAMADORA = QStringLiteral("CADASTRO EMPRESA");
        medirCadastro<SIS_FRMCADASTRO_EMPRESA>("empresa", vezes);
    }
    if (telas.contains(QStringLiteral("cartorio"))) {
        TELA_CHAMADORA = QStringLiteral("CADASTRO CARTORIO");
        medirCadastro<SIS_FRMCADASTRO_CARTORIO>("cartório", vezes);
    }
#endif
    auto descarregar = [](auto *tipo) {
        using T = std::remove_pointer_t<decltype(tipo)>;
        if (Global<T>::existe()) Global<T>::descarregar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The memory the screen freed goes back to the system, so that each
        // opening takes fresh memory as the first one does (unless
        // KORVANDE_BENCH_MEMORIA_QUENTE is set: then an opening reuses the
        // memory the one before freed, which shows what taking fresh memory
        // costs on this machine).
        if (!qEnvironmentVariableIsSet("KORVANDE_BENCH_MEMORIA_QUENTE")) malloc_trim(0);
    };
    if (telas.contains(QStringLiteral("painel"))) {
        const Medida m = medir(
            vezes, [&] { descarregar(static_cast<SIS_FRMSUPERVISOR *>(nullptr)); },
            [&] { tela<SIS_FRMSUPERVISOR>().show(); }, [&] { return tela<SIS_FRMSUPERVISOR>().GRIDERRO->Rows() - 1; });
        linha("painel do supervisor", QStringLiteral("abrir (todos os erros)"), m);
    }
    if (telas.contains(QStringLiteral("log"))) {
        const Medida m = medir(
            vezes,
            [&] {
                descarregar(static_cast<SIS_FRMSUPERVISOR *>(nullptr));
                tela<SIS_FRMSUPERVISOR>().show();
                tela<SIS_FRMSUPERVISOR>().OPTTODOS->setChecked(true);
            },
            [&] { tela<SIS_FRMSUPERVISOR>().BTLOGADO_Click(); },
            [&] { return tela<SIS_FRMSUPERVISOR>().GRIDERRO->Rows() - 1; });
        linha("registro de sessões", QStringLiteral("USUARIOS LOGADOS (todas)"), m);
        descarregar(static_cast<SIS_FRMSUPERVISOR *>(nullptr));
    }
    if (telas.contains(QStringLiteral("dsic"))) {
        const Medida m = medir(
            vezes,
            [&] {
                descarregar(static_cast<SIS_FRMDSIC *>(nullptr));
                auto &d = tela<SIS_FRMDSIC>();
                d.show();
                const QString sel = banco(QStringLiteral("KORVANDE"))
                                        .escalar(QStringLiteral("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = 5451"))
                                        .toString();
                d.CMBSEL->setCurrentIndex(d.CMBSEL->findText(sel));
                d.CMBSEL_Click();
            },
            [&] { tela<SIS_FRMDSIC>().BTPESQUISAR_Click(); }, [&] { return tela<SIS_FRMDSIC>().GRIDERRO->Rows() - 1; });
        linha("mesa de serviço", QStringLiteral("pesquisa de erros (todos)"), m);
        descarregar(static_cast<SIS_FRMDSIC *>(nullptr));
    }
    // The floor of the empty pad's opening: the same window by Qt alone,
    // opened as the pad is (shown, painted, closed, memory given back).
    QDialog *janelaPiso = nullptr;
    const auto largarPiso = [&] {
        delete janelaPiso;
        janelaPiso = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!qEnvironmentVariableIsSet("KORVANDE_BENCH_MEMORIA_QUENTE")) malloc_trim(0);
    };
    const Caso casoPiso{largarPiso, [&] { janelaPiso = pisoCorreio(); }, [] { return 0; }, largarPiso};
    const bool comPiso = telas.contains(QStringLiteral("piso"));
    Medida vazia, piso;
    if (telas.contains(QStringLiteral("correio"))) {
        // The pad opened by a user with new messages, and the same pad
        // opened by one whose mailbox is empty (the same window, pages and
        // statements, no row): the second is what opening the window costs
        // whatever the rows, the difference what follows the rows. With the
        // floor asked for too, the empty pad and the floor are opened in
        // turn, one after the other.
        const Caso casoCorreio{[&] {
                                   descarregar(static_cast<SIS_FRMCORREIO *>(nullptr));
                                   TELA_CHAMADORA = QStringLiteral("ABERTURA");
                               },
                               [&] { tela<SIS_FRMCORREIO>().show(); },
                               [&] { return tela<SIS_FRMCORREIO>().GRIDCORREIO->Rows() - 1; },
                               [&] { descarregar(static_cast<SIS_FRMCORREIO *>(nullptr)); }};
        entrar(ana);
        const Medida m = medirAlternando(vezes, {casoCorreio}).front();
        linha("correio interno", QStringLiteral("abrir (novas)"), m);
        entrar(usuario(QStringLiteral("BIA"), 2));
        if (comPiso) {
            const std::vector<Medida> r = medirAlternando(vezes, {casoCorreio, casoPiso});
            vazia = r[0];
            piso = r[1];
        } else {
            vazia = medirAlternando(vezes, {casoCorreio}).front();
        }
        // Its bound is the floor's (the row "piso").
        linha("correio interno", QStringLiteral("abrir (caixa vazia)"), vazia, QString(), Limite{});
        Medida d = m;
        d.tela = m.tela - vazia.tela;
        d.comandos = m.comandos - vazia.comandos;
        d.lidos = m.lidos - vazia.lidos;
        d.telas.clear();
        linha("correio interno", QStringLiteral("o que segue as linhas (novas − vazia)"), d);
        descarregar(static_cast<SIS_FRMCORREIO *>(nullptr));
    } else if (comPiso) {
        piso = medirAlternando(vezes, {casoPiso}).front();
    }
    if (comPiso) {
        // The pad opened on an empty mailbox within 1.2 times this floor.
        const double razao = piso.tela > 0 ? vazia.tela / piso.tela : 0;
        linha("correio interno", QStringLiteral("a mesma janela feita só com Qt (piso)"), piso,
              vazia.tela > 0 ? QStringLiteral("caixa vazia ÷ piso: %1").arg(razao, 0, 'f', 2) : QString(),
              vazia.tela > 0 ? ate(QStringLiteral("caixa vazia ÷ piso"), razao, 1.2, QString()) : Limite{});
        largarPiso();
    }
#ifndef KORV_BENCH_SO_LISTAS
    if (telas.contains(QStringLiteral("produto"))) {
        entrar(chefe);
        medirProduto(vezes);
    }
#endif
    {
        QFile f(QStringLiteral("/proc/loadavg"));
        if (f.open(QIODevice::ReadOnly)) std::printf("loadavg depois: %s", f.readAll().constData());
    }
    gravarMarkdown(markdown,
                   QStringLiteral("%1 %2 %3")
                       .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                            mariadb ? QStringLiteral("MariaDB") : QStringLiteral("SQLite"))
                       .arg(n),
                   comandoDaExecucao, notaMedianas(vezes, QStringLiteral("the screen's time")) + servidorDescrito(mariadb));
    setContextoPainel(nullptr);
    reiniciarConexoes();
    bench::encerrarAmbiente(execucao.guardada, mariadb, execucao.banco);
    return 0;
}
