#include "settings/modulo_configuracao.h"

#include "core/alteracao.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/numeros.h"
#include "core/transacao_repetida.h"
#include "platform/dialogs.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "session/codigo_instalacao.h"
#include "settings/cadeia_instalacao.h"
#include "settings/modulo_configuracao_dados.h"
#include "settings/modulo_configuracao_texto.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace korv {

using namespace modulos;

namespace {

const char *const TITULO_CHECK = "ATENÇÂO";
const char *const MSG_NUMERO = "FAVOR INFORMAR UM VALOR NUMERICO VALIDO !";
const char *const MSG_LISTA = "FAVOR ESCOLHER UM ITEM DA LISTA !";


// The whole number at the start of a text; false when it has none.
bool numeroInicial(const QString &t, qint64 *n) {
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch()) return false;
    bool ok = false;
    *n = m.captured(1).toLongLong(&ok);
    return ok;
}

// A stored number as the program writes one with no fixed format: every
// decimal it holds, the decimal comma and no thousands point (12.5 gives
// "12,5", 1500 gives "1500").
QString decimalComoGuardado(double v) {
    static const QLocale br = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return br.toString(v, 'f', QLocale::FloatingPointShortest);
}

// A stored amount in the fixed format, two decimals, unless it holds more:
// then every decimal it holds, so that a save of the box as shown leaves
// the stored amount as it was (1,6525 is not cut to 1,65).
QString decimalMostrado(double v) {
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString fixo = formatarDecimalBR(v);
    double lido = 0;
    if (lerDecimalBR(fixo, &lido) && lido == v) return fixo;
    return br.toString(v, 'f', QLocale::FloatingPointShortest);
}

bool inteiroValido(const QString &t, qint64 *n) {
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (!re.match(t).hasMatch()) return false;
    bool ok = false;
    *n = t.trimmed().toLongLong(&ok);
    return ok;
}

}  // namespace

ModuloConfiguracao::ModuloConfiguracao(const PerfilModulo &perfil)
    : PaginaConfiguracao(perfil.pagina), m_modulo(perfil) {
    montar();
    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BTALTERAR_Click(); });
    connect(BTAPLICAR, &QPushButton::clicked, this, [this] { BTAPLICAR_Click(); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { BTCancel_Click(); });
    protegido(R_LOAD, "Form_Load", [&] {
        if (m_modulo.noCanto) move(0, 0);
        if (m_modulo.telaAtual) TELA_ATUAL = txt(m_modulo.formulario);
        if (m_modulo.telaPronta) TELA_PRONTA = txt(m_modulo.telaPronta);
        if (m_modulo.origemDaChamadora) TELA_ORIGEM = TELA_CHAMADORA;
        if (!m_modulo.formularioVazio) LBLFORMULARIO = txt(m_modulo.formulario);
        abrirNoModo();
    });
    // A page of the chain is filled at once: typing goes to its first field.
    if (emCadeia())
        for (int i = 0; i < m_modulo.nElementos; ++i) {
            const Elemento &e = m_modulo.elementos[i];
            QWidget *w = controles.value(txt(e.nome));
            if ((e.tipo != Elem::Texto && e.tipo != Elem::Combo) || !w || !w->isVisibleTo(this) || !w->isEnabled())
                continue;
            focarCampo(w);
            break;
        }
}

QString ModuloConfiguracao::local(Rotina r) const {
    if (r == R_CONSISTE && m_modulo.codigoConsiste) return txt(m_modulo.codigoConsiste);
    return txt(m_modulo.prefixoErro) +
           QStringLiteral("%1").arg(m_modulo.rotinas[r], m_modulo.digitos, 10, QLatin1Char('0'));
}

bool ModuloConfiguracao::protegido(Rotina r, const char *nome, const std::function<void()> &f) {
    return tratar(local(r), txt(nome), f);
}

QString ModuloConfiguracao::textoPasta(const char *controle) const {
    if (auto *r = c<QLabel>(controle)) return r->text();
    return c<QLineEdit>(controle)->text();
}

void ModuloConfiguracao::mostrarPasta(const char *controle, const QString &t) {
    if (auto *r = c<QLabel>(controle)) r->setText(t);
    else c<QLineEdit>(controle)->setText(t);
}

bool ModuloConfiguracao::ligadoAColuna(const QString &controle) const {
    for (int i = 0; i < m_modulo.nLigacoes; ++i) {
        const Ligacao &l = m_modulo.ligacoes[i];
        if (!l.coluna) continue;
        if (l.tipo == Liga::Opcoes) {
            for (const auto &[opcao, valor] : pares(l.controle))
                if (opcao == controle) return true;
        } else if (txt(l.controle) == controle) {
            return true;
        }
    }
    return false;
}

QString ModuloConfiguracao::localDaRotina(const QString &rotina) const {
    if (rotina == QLatin1String("CMBSEL_Click")) return local(R_CMBSEL);
    auto codigo = [&](int n) {
        return txt(m_modulo.prefixoErro) + QStringLiteral("%1").arg(n, m_modulo.digitos, 10, QLatin1Char('0'));
    };
    // The switches' click handlers and the boxes' key handlers of their own.
    for (int i = 0; i < m_modulo.nVisibilidades; ++i) {
        const Visibilidade &v = m_modulo.visibilidades[i];
        if (v.nRotina >= 0 && txt(v.controle) + QStringLiteral("_Click") == rotina) return codigo(v.nRotina);
        if (v.par && txt(v.par) + QStringLiteral("_Click") == rotina) return codigo(v.nRotinaPar);
    }
    for (int i = 0; i < m_modulo.nListas; ++i) {
        const Lista &l = m_modulo.listas[i];
        if (l.aoEscolher && l.nRotina >= 0 && txt(l.aoEscolher) + QStringLiteral("_Click") == rotina)
            return codigo(l.nRotina);
    }
    for (int i = 0; i < m_modulo.nSeletores; ++i) {
        const SeletorPasta &sp = m_modulo.seletores[i];
        if (txt(sp.unidades) + QStringLiteral("_Change") == rotina) return codigo(sp.nUnidades);
        if (txt(sp.pastas) + QStringLiteral("_Change") == rotina) return codigo(sp.nPastas);
    }
    for (int i = 0; i < m_modulo.nTeclas; ++i) {
        const RegraTeclas &r = m_modulo.teclas[i];
        if (r.nRotina >= 0 && txt(r.controle) + QStringLiteral("_KeyPress") == rotina) return codigo(r.nRotina);
    }
    for (int i = 0; i < m_modulo.nLigacoes; ++i) {
        const Ligacao &l = m_modulo.ligacoes[i];
        if (l.clique && txt(l.clique) == rotina)
            return l.nClique >= 0 ? txt(m_modulo.prefixoErro) +
                                        QStringLiteral("%1").arg(l.nClique, m_modulo.digitos, 10, QLatin1Char('0'))
                                  : local(R_CARREGAR);
    }
    return {};
}

// ---- The frame's routines ----------------------------------------------------------------

QString ModuloConfiguracao::localDe(const QString &rotina) const {
    static const QHash<QString, Rotina> ROTINAS{{QStringLiteral("INICIAR_TELA"), R_INICIAR},
                                                {QStringLiteral("IDENTIFICAR_FORMULARIO"), R_IDENTIFICAR},
                                                {QStringLiteral("CARREGAR_COMBO"), R_COMBO},
                                                {QStringLiteral("MOSTRAR_OBJETOS"), R_OBJETOS}};
    const auto r = ROTINAS.constFind(rotina);
    return r == ROTINAS.constEnd() ? QString() : local(*r);
}

void ModuloConfiguracao::LIMPAR_CAMPOS() {
    protegido(R_LIMPAR, "LIMPAR_CAMPOS", [&] {
        for (const QString &nome : partes(m_modulo.limpar)) {
            QWidget *w = controles.value(nome);
            if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
            else if (auto *cb = qobject_cast<QComboBox *>(w)) cb->setEditText(QString());
            else if (auto *r = qobject_cast<QLabel *>(w)) r->clear();
        }
    });
}

void ModuloConfiguracao::CARREGAR_COMBO() {
    if (!modoComDados()) return;
    // A list of names whose choice runs nothing on this member offers no
    // item: its code, and so its stored column, could never follow the choice.
    const QStringList semRotina = txt(m_modulo.semRotina).split(u'|', Qt::SkipEmptyParts);
    auto daCodigoGuardado = [&](const char *combo) {
        for (int k = 0; k < m_modulo.nLigacoes; ++k) {
            const Ligacao &g = m_modulo.ligacoes[k];
            if (g.coluna && g.tipo == Liga::Codigo && txt(g.controle) == txt(combo)) return true;
        }
        return false;
    };
    for (int i = 0; i < m_modulo.nListas; ++i) {
        const Lista &l = m_modulo.listas[i];
        if (auto *e = c<QLineEdit>(l.combo)) {
            e->setText(txt(l.texto));
            continue;
        }
        if (semRotina.contains(txt(l.combo)) && daCodigoGuardado(l.combo)) continue;
        if (l.aoEscolher) continue;
        auto *cb = c<QComboBox>(l.combo);
        const QString tinha = cb->currentText();
        encherLista(l);
        cb->setEditText(l.mantemTexto ? tinha : txt(l.texto));
        if (l.escolher)
            for (int k = 0; k < m_modulo.nLigacoes; ++k)
                if (m_modulo.ligacoes[k].tipo == Liga::Codigo && txt(m_modulo.ligacoes[k].controle) == txt(l.combo))
                    escolherCodigo(m_modulo.ligacoes[k]);
    }
}

void ModuloConfiguracao::encherLista(const Lista &l) {
    auto *cb = c<QComboBox>(l.combo);
    cb->clear();
    if (l.tabela) {
        // Table and column names are the program's own constants.
        Conexao &con = banco(txt(l.banco));
        qint64 n = 0;
        if (l.filtro && !inteiroValido(c<QLabel>(l.chave)->text(), &n)) n = -1;  // no code: no row
        cb->addItems(lerItensLista(con, txt(l.tabela), txt(l.coluna), txt(l.filtro), n, l.todas));
        FECHAR_CONEXAO();
    } else {
        cb->addItems(partes(l.itens));
    }
    cb->setCurrentIndex(-1);
}

// The lists that follow the code in `rotulo`, keeping their text.
void ModuloConfiguracao::encherFiltradas(const QString &rotulo) {
    for (int i = 0; i < m_modulo.nListas; ++i) {
        const Lista &l = m_modulo.listas[i];
        if (!l.filtro || txt(l.chave) != rotulo) continue;
        auto *cb = c<QComboBox>(l.combo);
        const QString texto = cb->currentText();
        encherLista(l);
        cb->setEditText(texto);
    }
}

void ModuloConfiguracao::MOSTRAR_DADOS() {
    protegido(R_DADOS, "MOSTRAR_DADOS", [&] {
        if (LBLREGISTRO && !m_modulo.registroVazio) LBLREGISTRO->setText(CONFIGURACAO_SISTEMA.EMPRESA);
        QStringList colunas;
        for (int i = 0; i < m_modulo.nLigacoes; ++i)
            if (m_modulo.ligacoes[i].tipo != Liga::Fixo && m_modulo.ligacoes[i].coluna)
                colunas << txt(m_modulo.ligacoes[i].coluna);
        if (!colunas.isEmpty()) {
            const int chave = codigoDaColunaChave(m_modulo.chave).toInt();
            const QString colLinha = txt(m_modulo.chaveLinha);
            // The screen's own read of the row gives its key and the names of codes.
            std::optional<QHash<QString, QVariant>> daLeitura;
            if (m_modulo.leitura) {
                QStringList pedidas{colLinha};
                for (int i = 0; i < m_modulo.nLigacoes; ++i)
                    if (m_modulo.ligacoes[i].tipo == Liga::Codigo) pedidas << txt(m_modulo.ligacoes[i].colNome);
                daLeitura = lerPrimeiraLinha(banco(txt(m_modulo.bancoLeitura)), txt(m_modulo.leitura), {chave}, pedidas);
                FECHAR_CONEXAO();
            }
            Conexao &con = banco(txt(m_modulo.banco));
            // The installation's own row, the one the save writes.
            std::optional<QHash<QString, QVariant>> lida;
            if (!m_modulo.leitura)
                lida = lerLinhaConfiguracao(con, txt(m_modulo.tabela), txt(m_modulo.chave), chave,
                                            colLinha.isEmpty() ? colunas : colunas + QStringList{colLinha},
                                            m_modulo.soLinhaViva, colLinha);
            else if (daLeitura)
                lida = lerLinhaConfiguracao(con, txt(m_modulo.tabela), colLinha, daLeitura->value(colLinha).toInt(),
                                            colunas + QStringList{colLinha}, m_modulo.soLinhaViva, colLinha);
            const bool achou = lida.has_value();
            const QHash<QString, QVariant> linha = lida.value_or(QHash<QString, QVariant>());
            // What the save compares with: the row as shown now.
            if (colLinha.isEmpty()) m_lida = {txt(m_modulo.tabela), {txt(m_modulo.chave)}, {chave}, linha};
            else m_lida = {txt(m_modulo.tabela), {colLinha}, {linha.value(colLinha)}, linha};
            if (achou) {
                for (int i = 0; i < m_modulo.nLigacoes; ++i) {
                    const Ligacao &l = m_modulo.ligacoes[i];
                    if (!l.coluna || partes(m_modulo.naoMostra).contains(txt(l.coluna))) continue;
                    QVariant v = linha.value(txt(l.coluna));
                    if (l.mostraSe && !c<QAbstractButton>(l.mostraSe)->isChecked()) {
                        if (l.desligadoMantem) continue;
                        v = QVariant();
                    }
                    if (l.nuloMantem && v.isNull()) continue;
                    const QString t = v.isNull() ? QString() : textoValor(v);
                    switch (l.tipo) {
                    case Liga::Texto:
                    case Liga::Inteiro:
                        c<QLineEdit>(l.controle)->setText(t);
                        break;
                    case Liga::Pasta:
                        mostrarPasta(l.controle, t);
                        break;
                    case Liga::Decimal:
                        c<QLineEdit>(l.controle)->setText(v.isNull()        ? QString()
                                                          : l.comoGuardado ? decimalComoGuardado(v.toDouble())
                                                                           : decimalMostrado(v.toDouble()));
                        break;
                    case Liga::Combo:
                        c<QComboBox>(l.controle)->setEditText(t);
                        break;
                    case Liga::Caixa:
                        if (!v.isNull() || l.nuloComoOutro)
                            c<QCheckBox>(l.controle)->setChecked(t == partes(l.valores).value(0));
                        break;
                    case Liga::Opcoes: {
                        if (v.isNull() && !l.nuloComoOutro) break;
                        if (l.nenhuma && t == txt(l.nenhuma)) {
                            // Every option of the group left clear.
                            for (const auto &[opcao, valor] : pares(l.controle))
                                if (auto *o = qobject_cast<QAbstractButton *>(controles.value(opcao)))
                                    kit::desmarcar(o);
                            break;
                        }
                        bool escolhida = false;
                        for (const auto &[opcao, valor] : pares(l.controle))
                            if (valor == t) {
                                controles.value(opcao)->setProperty("checked", true);
                                escolhida = true;
                            }
                        if (!escolhida && l.outro) controles.value(txt(l.outro))->setProperty("checked", true);
                        if (!escolhida && l.soDesmarca)
                            for (const auto &[opcao, valor] : pares(l.controle))
                                if (auto *o = qobject_cast<QAbstractButton *>(controles.value(opcao)))
                                    kit::desmarcar(o);
                        // A switch stored in a column of its own shows that
                        // column; only a switch that is not stored follows
                        // the value it lets through.
                        if (l.portao && !ligadoAColuna(txt(l.portao))) {
                            auto *p = qobject_cast<QAbstractButton *>(controles.value(txt(l.portao)));
                            if (p && escolhida) p->setChecked(true);
                            else if (p) {
                                // A gate option is left by choosing its partner.
                                if (l.valores) controles.value(txt(l.valores))->setProperty("checked", true);
                                else p->setChecked(false);
                            }
                        }
                        break;
                    }
                    case Liga::ComboValor: {
                        QString item;
                        if ((!v.isNull() || l.nuloComoOutro) && l.outro) item = txt(l.outro);
                        for (const auto &[texto, valor] : pares(l.valores))
                            if (valor == t) item = texto;
                        c<QComboBox>(l.controle)->setEditText(item);
                        if (l.rotulo) {
                            c<QLabel>(l.rotulo)->setText(t);
                            anotarCodigo(l.controle);
                        }
                        break;
                    }
                    case Liga::ComboNumero:
                        // The number itself ("3", not "3 DIAS"); the save reads either.
                        c<QComboBox>(l.controle)->setEditText(t);
                        break;
                    case Liga::Codigo: {
                        auto *r = c<QLabel>(l.rotulo);
                        auto *cb = c<QComboBox>(l.controle);
                        r->setText(t);
                        if (l.nomePelosItens && l.itens && !v.isNull()) {
                            for (const auto &[item, codigo] : pares(l.itens))
                                if (codigo == t) cb->setEditText(item);
                            anotarCodigo(l.controle);
                            encherFiltradas(txt(l.rotulo));
                            break;
                        }
                        QString nome;
                        if (!v.isNull() && daLeitura && daLeitura->contains(txt(l.colNome))) {
                            const QVariant n = daLeitura->value(txt(l.colNome));
                            if (!n.isNull()) nome = n.toString();
                        } else if (!v.isNull()) {
                            const QStringList de = l.nomeDe ? partes(l.nomeDe)
                                                            : QStringList{txt(l.tabela), txt(l.colCodigo), txt(l.colNome)};
                            const QVariant n = lerColunaPorChave(con, de.value(0), de.value(2), de.value(1), v);
                            if (n.isValid() && !n.isNull()) nome = n.toString();
                        }
                        cb->setEditText(nome);
                        anotarCodigo(l.controle);
                        encherFiltradas(txt(l.rotulo));
                        break;
                    }
                    case Liga::Fixo:
                        break;
                    }
                }
            }
            FECHAR_CONEXAO();
            // What the controls give for the row as shown: the user's changes are what differs from it.
            QStringList cols;
            QVariantList vals;
            valoresDaTela(cols, vals);
            if (achou) nulosDaLinha(cols, vals);
            for (int i = 0; i < cols.size(); ++i) m_lida.mostrados.insert(cols[i], vals[i]);
            // A box a stored null left as it was shows no value of the row:
            // what it holds is the user's, and the save writes it.
            if (achou)
                for (int i = 0; i < m_modulo.nLigacoes; ++i) {
                    const Ligacao &l = m_modulo.ligacoes[i];
                    if (l.nuloMantem && l.coluna && linha.value(txt(l.coluna)).isNull())
                        m_lida.mostrados.insert(txt(l.coluna), QVariant());
                }
        }
        if (m_modulo.linhas) mostrarLinhas();
    });
}

void ModuloConfiguracao::mostrarLinhas() {
    const CaixasLinhas &cl = *m_modulo.linhas;
    m_linhasLidas.clear();
    m_linhasMostradas.clear();
    Conexao &con = banco(txt(cl.banco));
    lerEstadosLinhas(con, txt(cl.tabela), txt(cl.colChave), txt(cl.colEstado),
                     [&](qint64 n, const QString &estado, const QVariant &valor) {
                         // A kind outside the boxes is passed over.
                         if (n < 1 || n > cl.n) return;
                         const bool ligado = estado == txt(cl.ligado);
                         c<QCheckBox>((txt(cl.prefixo) + QString::number(n)).toLatin1().constData())->setChecked(ligado);
                         m_linhasLidas.insert(int(n), {{txt(cl.colEstado), valor}});
                         m_linhasMostradas.insert(int(n), txt(ligado ? cl.ligado : cl.desligado));
                     });
    FECHAR_CONEXAO();
}

void ModuloConfiguracao::MOSTRAR_OBJETOS() {
    protegido(R_BOTOES, "MOSTRAR_BOTOES", [&] { botoesDoModo(); });
    QHash<QWidget *, bool> comoNaConsulta;
    for (const QString &nome : partes(m_modulo.quadrosComoNaConsulta))
        if (QWidget *q = controles.value(nome)) comoNaConsulta.insert(q, q->isEnabled());
    objetosDoModo(m_quadros);
    if (LBLPROCESSO == QLatin1String("ALTERAR"))
        for (auto it = comoNaConsulta.cbegin(); it != comoNaConsulta.cend(); ++it) it.key()->setEnabled(it.value());
    if (m_faixa) m_faixa->hide();
    if (m_modulo.quadroSempreLivre) {
        for (const QString &livre : partes(m_modulo.quadroSempreLivre)) {
            if (livre == QLatin1String("*"))
                for (QWidget *q : m_quadros) q->setEnabled(true);
            else if (QWidget *q = controles.value(livre))
                q->setEnabled(true);
        }
    }
    // A page of the chain whose AVANÇAR saves nothing shows its settings for
    // reading only: what was typed there would be lost without a word.
    if (LBLPROCESSO == CadeiaInstalacao::modo() && !m_modulo.avancarGrava)
        for (QWidget *q : m_quadros) q->setEnabled(false);
    if (LBLPROCESSO == QLatin1String("SEL"))
        for (const QString &oculto : partes(m_modulo.ocultosNaConsulta))
            if (QWidget *q = controles.value(oculto)) {
                q->hide();
                q->setEnabled(false);
            }
    // Every nested tab strip shows its pages and, unless the profile keeps
    // the page turned to, its first page in front.
    for (QWidget *w : controles)
        if (auto *t = qobject_cast<TabStrip *>(w)) {
            for (int i = 0; i < t->Tabs(); ++i) t->setTabVisible(i, true);
            if (!m_modulo.abasMantemPagina) t->setTab(0);
        }
    aplicarVisibilidade();
}

void ModuloConfiguracao::CONSISTE() {
    protegido(R_CONSISTE, "CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        auto recusar = [&](QWidget *w, const QString &mensagem, bool foco, bool primeiro = false) {
            MsgBox(mensagem, Botoes::Ok, Icone::Exclamacao, QString::fromUtf8(TITULO_CHECK));
            // A code label takes no focus: the list that fills it does, and
            // the folder list a path label's.
            if (qobject_cast<QLabel *>(w)) {
                for (int i = 0; i < m_modulo.nLigacoes; ++i)
                    if (m_modulo.ligacoes[i].rotulo && controles.value(txt(m_modulo.ligacoes[i].rotulo)) == w)
                        w = controles.value(txt(m_modulo.ligacoes[i].controle));
                for (int i = 0; i < m_modulo.nSeletores; ++i)
                    if (controles.value(txt(m_modulo.seletores[i].rotulo)) == w)
                        w = controles.value(txt(m_modulo.seletores[i].pastas));
            }
            // The field is shown, on whatever page it lies, for the user to fill.
            if (primeiro && w) {
                w->setEnabled(true);
                primeiroNaOrdem(w);
            } else if (foco && w) {
                focarCampo(w);
            }
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        auto texto = [&](const QString &nome) {
            QWidget *w = controles.value(nome);
            if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
            if (auto *cb = qobject_cast<QComboBox *>(w)) return cb->currentText();
            if (auto *r = qobject_cast<QLabel *>(w)) return r->text();
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            return QString();
        };
        for (int i = 0; i < m_modulo.nVerificacoes; ++i) {
            const Verificacao &v = m_modulo.verificacoes[i];
            if (v.seControle && !confere(texto(txt(v.seControle)), txt(v.seTexto))) continue;
            if (!texto(txt(v.controle)).isEmpty()) continue;
            recusar(controles.value(txt(v.controle)), txt(v.mensagem), v.foco, v.primeiro);
            return;
        }
        // A number field holds a number before anything is written.
        for (int i = 0; i < m_modulo.nLigacoes; ++i) {
            const Ligacao &l = m_modulo.ligacoes[i];
            if (l.tipo != Liga::Decimal && l.tipo != Liga::Inteiro && l.tipo != Liga::ComboNumero) continue;
            const QString t = texto(txt(l.controle));
            double d = 0;
            qint64 n = 0;
            bool valido = true;
            if (l.tipo == Liga::Decimal) {
                valido = lerDecimalBR(t, &d);
            } else if (l.tipo == Liga::Inteiro) {
                valido = inteiroValido(t, &n);
            } else {
                // A list's typed text stores the number it starts with: a text
                // with none, or digits too many for a number, do not pass.
                valido = numeroInicial(t, &n);
            }
            // An amount beyond its column's whole digits (once rounded to the
            // decimals the column keeps), or a whole number beyond the 32 bits
            // of its column, is no value the server keeps.
            const bool cabe = l.tipo == Liga::Decimal
                                  ? l.maximo <= 0 || std::round(std::abs(d) * std::pow(10.0, l.casas)) <
                                                         std::pow(10.0, l.maximo + l.casas)
                                  : n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max();
            if (t.isEmpty() || (valido && cabe)) continue;
            recusar(controles.value(txt(l.controle)), QString::fromUtf8(MSG_NUMERO), true);
            return;
        }
        // A list whose code is stored shows the item that gave the code.
        if (m_modulo.textoConfereCodigo)
            for (int i = 0; i < m_modulo.nLigacoes; ++i) {
                const Ligacao &l = m_modulo.ligacoes[i];
                if (listaConfereCodigo(l)) continue;
                recusar(controles.value(txt(l.controle)), QString::fromUtf8(MSG_LISTA), true);
                return;
            }
    });
}

void ModuloConfiguracao::anotarCodigo(const char *combo) {
    m_textoDoCodigo.insert(txt(combo), c<QComboBox>(combo)->currentText());
}

bool ModuloConfiguracao::listaConfereCodigo(const Ligacao &l) const {
    if (!l.coluna || !l.rotulo || (l.tipo != Liga::Codigo && l.tipo != Liga::ComboValor)) return true;
    // A list whose choice runs nothing on this member gives no code: its
    // text is never stored.
    if (partes(m_modulo.semRotina).contains(txt(l.controle))) return true;
    const QString texto = c<QComboBox>(l.controle)->currentText();
    if (texto.isEmpty() && c<QLabel>(l.rotulo)->text().isEmpty()) return true;
    const auto dado = m_textoDoCodigo.constFind(txt(l.controle));
    return dado != m_textoDoCodigo.constEnd() && *dado == texto;
}

// What the controls give each bound column, as a save writes it.
void ModuloConfiguracao::valoresDaTela(QStringList &colunas, QVariantList &valores) {
    auto chaveado = [&](const char *portao) {
        for (const QString &p : partes(portao)) {
            auto *b = qobject_cast<QAbstractButton *>(controles.value(p));
            if (!b || !b->isChecked()) return false;
            // A check box in the grey state is not ticked.
            if (auto *cx = qobject_cast<QCheckBox *>(b); cx && cx->checkState() != Qt::Checked) return false;
        }
        return true;
    };
    for (int i = 0; i < m_modulo.nLigacoes; ++i) {
        const Ligacao &l = m_modulo.ligacoes[i];
        if (!l.coluna) continue;
        QVariant v;
        const QString fechado = txt(l.fechado);
        auto nuloSeVazio = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        if (!chaveado(l.portao)) {
            v = l.fechado ? QVariant(fechado) : QVariant();
        } else {
            switch (l.tipo) {
            case Liga::Texto:
                v = nuloSeVazio(c<QLineEdit>(l.controle)->text());
                break;
            case Liga::Pasta:
                v = nuloSeVazio(textoPasta(l.controle));
                break;
            case Liga::Combo:
                v = nuloSeVazio(c<QComboBox>(l.controle)->currentText());
                break;
            case Liga::Inteiro: {
                qint64 n = 0;
                const QString t = c<QLineEdit>(l.controle)->text();
                if (!t.isEmpty() && inteiroValido(t, &n)) v = n;
                break;
            }
            case Liga::Decimal: {
                double d = 0;
                const QString t = c<QLineEdit>(l.controle)->text();
                if (!t.isEmpty() && lerDecimalBR(t, &d)) v = d;
                else if (t.isEmpty() && l.senao) v = txt(l.senao).toDouble();
                break;
            }
            case Liga::Caixa:
                // Only a ticked box counts as on; the grey state stores the
                // value of a cleared one.
                v = partes(l.valores).value(c<QCheckBox>(l.controle)->checkState() == Qt::Checked ? 0 : 1);
                break;
            case Liga::Opcoes:
                if (l.senao) v = txt(l.senao);
                for (const auto &[opcao, valor] : pares(l.controle))
                    if (controles.value(opcao)->property("checked").toBool()) v = valor;
                break;
            case Liga::ComboValor: {
                // A list with a code label stores the code of the item picked.
                if (l.rotulo) {
                    v = nuloSeVazio(c<QLabel>(l.rotulo)->text());
                    break;
                }
                const QString t = c<QComboBox>(l.controle)->currentText();
                if (t.isEmpty() && !l.vazioComoOutro) break;
                v = l.senao ? QVariant(txt(l.senao)) : QVariant();
                for (const auto &[texto, valor] : pares(l.valores))
                    if (texto == t) v = valor;
                break;
            }
            case Liga::ComboNumero: {
                qint64 n = 0;
                if (numeroInicial(c<QComboBox>(l.controle)->currentText(), &n)) v = n;
                break;
            }
            case Liga::Codigo: {
                qint64 n = 0;
                if (inteiroValido(c<QLabel>(l.rotulo)->text(), &n)) v = n;
                break;
            }
            case Liga::Fixo:
                v = txt(l.controle);
                break;
            }
        }
        colunas << txt(l.coluna);
        valores << v;
    }
}

// A stored row takes the member's value where the screen gives null.
void ModuloConfiguracao::nulosDaLinha(const QStringList &colunas, QVariantList &valores) const {
    for (int i = 0; i < m_modulo.nLigacoes; ++i) {
        const Ligacao &l = m_modulo.ligacoes[i];
        if (!l.coluna || !l.nuloNaLinha) continue;
        const int k = colunas.indexOf(txt(l.coluna));
        if (k >= 0 && valores[k].isNull()) valores[k] = txt(l.nuloNaLinha);
    }
}

void ModuloConfiguracao::GRAVAR() {
    std::exception_ptr falhaLinhas;
    protegido(R_GRAVAR, m_modulo.gravar, [&] {
        if (!m_modulo.tabela) return;  // a module with no settings field writes nothing
        // Settings that every station reads are changed by the supervisor only,
        // checked again at each write (the level may have changed since the
        // screen opened).
        if (!exigirSupervisor()) {
            FLAG_CONSISTE = QStringLiteral("VER");
            return;
        }
        const int chave = codigoDaColunaChave(m_modulo.chave).toInt();
        auto soNaInclusao = [&](const QString &coluna) {
            for (int i = 0; i < m_modulo.nLigacoes; ++i)
                if (m_modulo.ligacoes[i].soNaInclusao && txt(m_modulo.ligacoes[i].coluna) == coluna) return true;
            return false;
        };
        Conexao &con = banco(txt(m_modulo.banco));
        // The row this save added, noted for the installation run once it
        // is committed.
        bool incluida = false;
        // Only what the user changed since the row was shown; refused, with
        // the row shown again, when another station changed the same columns.
        try {
            gravarOuRecarregar(
                [&] {
                    // One transaction, made again whole from the screen when a
                    // deadlock undid it: what the row holds is read again.
                    emTransacao(con, [&] {
                        incluida = false;
                        QStringList colunas;
                        QVariantList valores;
                        valoresDaTela(colunas, valores);
                        // The row the display reads: by the installation's key, or
                        // by its own key where several rows share that code.
                        LinhaCarregada daLinha{txt(m_modulo.tabela), {txt(m_modulo.chave)}, {chave}, {}};
                        bool existe = false;
                        if (m_modulo.chaveLinha) {
                            const QString colLinha = txt(m_modulo.chaveLinha);
                            const QVariant id = lerChaveLinha(con, txt(m_modulo.tabela), txt(m_modulo.chave), chave,
                                                              colLinha, m_modulo.soLinhaViva);
                            existe = id.isValid() && !id.isNull();
                            daLinha = LinhaCarregada{txt(m_modulo.tabela), {colLinha}, {id}, {}};
                        } else {
                            existe = existeLinhaConfiguracao(con, txt(m_modulo.tabela), txt(m_modulo.chave), chave);
                        }
                        if (existe) {
                            nulosDaLinha(colunas, valores);
                            QMap<QString, QVariant> novos;
                            for (int i = 0; i < colunas.size(); ++i)
                                if ((!m_modulo.vazioMantem || !valores[i].isNull()) && !soNaInclusao(colunas[i]))
                                    novos.insert(colunas[i], valores[i]);
                            LinhaCarregada lida = m_lida.valoresChave == daLinha.valoresChave ? m_lida : daLinha;
                            if (m_lida.vazia() && !m_lida.mostrados.isEmpty()) {
                                // Shown before the row existed: another station's first
                                // save added it since. Both started from the screen as
                                // shown here, so that is what this save compares with.
                                lida = daLinha;
                                lida.lidos = m_lida.mostrados;
                                lida.mostrados = m_lida.mostrados;
                            }
                            gravarAlteracao(con, lida, novos);
                        } else {
                            // The first save of the installation adds its row.
                            incluirLinhaConfiguracao(con, txt(m_modulo.tabela), txt(m_modulo.chave), chave, colunas,
                                                     valores);
                            incluida = true;
                        }
                        if (m_modulo.linhas) gravarLinhas(falhaLinhas);
                    });
                    if (incluida && emCadeia())
                        CadeiaInstalacao::anotarLinha(txt(m_modulo.banco), txt(m_modulo.tabela), txt(m_modulo.chave),
                                                      chave);
                },
                [&] {
                    // Shown again as it now stands: an alteration as chosen, the installation run in its own mode.
                    if (LBLPROCESSO == QLatin1String("ALTERAR")) LBLPROCESSO = QStringLiteral("SEL");
                    INICIAR_TELA();
                });
        } catch (const FalhaDasLinhas &) {
            // The save's transaction is undone by now.
        }
        FECHAR_CONEXAO();
    });
    if (falhaLinhas) protegido(R_LINHAS, "GRAVAR_FINZTR_OPFI", [&] { std::rethrow_exception(falhaLinhas); });
}

// The reference rows' switches, inside the save's transaction: each row as shown.
// A fault of their own is handed back in `falha` and reported once the save's
// transaction is undone: reported inside it, the error record would go with it.
void ModuloConfiguracao::gravarLinhas(std::exception_ptr &falha) {
    bool recusada = false;
    protegido(R_LINHAS, "GRAVAR_FINZTR_OPFI", [&] {
        try {
            const CaixasLinhas &cl = *m_modulo.linhas;
            Conexao &con = banco(txt(cl.banco));
            Transacao t(con);
            for (int n = 1; n <= cl.n; ++n) {
                const bool ligado =
                    c<QCheckBox>((txt(cl.prefixo) + QString::number(n)).toLatin1().constData())->isChecked();
                LinhaCarregada lida{txt(cl.tabela), {txt(cl.colChave)}, {n}, m_linhasLidas.value(n)};
                if (m_linhasMostradas.contains(n)) lida.mostrados.insert(txt(cl.colEstado), m_linhasMostradas.value(n));
                gravarAlteracao(con, lida, {{txt(cl.colEstado), txt(ligado ? cl.ligado : cl.desligado)}});
            }
            t.confirmar();
        } catch (const AlteracaoRecusada &) {
            recusada = true;
        } catch (const ErroRegistroEmUso &) {
            throw;  // a deadlock runs the save again; a lock held is told as such
        } catch (const ErroSemResposta &) {
            throw;
        } catch (const ProgramaEncerrado &) {
            throw;
        } catch (...) {
            falha = std::current_exception();
        }
    });
    if (recusada) throw AlteracaoRecusada({});
    if (falha) throw FalhaDasLinhas{};
}

// ---- Events ---------------------------------------------------------------------------

void ModuloConfiguracao::aoEscolherOperacao(qint32) {
    protegido(R_CMBSEL, "CMBSEL_Click", [&] {
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

void ModuloConfiguracao::BTALTERAR_Click() {
    protegido(R_ALTERAR, m_modulo.rotinaAlterar, [&] {
        // The values shown are edited: the row is not read again.
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

void ModuloConfiguracao::BTCancel_Click() {
    protegido(R_CANCEL, m_modulo.rotinaCancelar, [&] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void ModuloConfiguracao::BTAPLICAR_Click() {
    protegido(R_APLICAR, "BTAPLICAR_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        GRAVAR();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        if (m_modulo.aposAplicar) protegido(R_CARREGAR, m_modulo.nomeAposAplicar, [&] { m_modulo.aposAplicar(); });
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void ModuloConfiguracao::BTAVANCAR_Click() {
    protegido(R_AVANCAR, "BTAVANÇAR_Click", [&] {
        if (m_modulo.avancarGrava) {
            CONSISTE();
            if (FLAG_CONSISTE == QLatin1String("VER")) return;
            GRAVAR();
            if (FLAG_CONSISTE == QLatin1String("VER")) return;
        }
        if (m_modulo.ficaSobAsPaginas) {
            // It stays, shown as now stored: a further AVANÇAR saves over
            // this save, not over the row as first shown.
            INICIAR_TELA();
            // The chain's end closes it too: the login and the main panel follow.
            if (CadeiaInstalacao::seguirSobre(m_modulo.passoSeguinte)) descarregar();
            return;
        }
        CadeiaInstalacao::avancarDoModulo(m_modulo.passoSeguinte);
        descarregar();
    });
}

void ModuloConfiguracao::BtAbortar_Click() {
    if (!m_modulo.abandonoDesfaz) {
        PaginaConfiguracao::BtAbortar_Click();
        return;
    }
    tratar(txt(m_modulo.pagina.codigoAbortar), txt(m_modulo.pagina.rotinaAbortar), [&] {
        if (MsgBox(QStringLiteral("DESEJA ABANDONAR A INSTALAÇÃO DO SISTEMA ,CASO ISTO OCORRA OS DADOS AQUI "
                                  "INFORMADOS DEVERÃO SER INFORMADOS NOVAMENTE ?"),
                   Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) != Resposta::Sim)
            return;
        if (emCadeia()) {
            // Only a supervisor takes back the installation, and only the rows
            // this run wrote: no other user or setting is touched.
            if (!exigirSupervisor()) return;
            CadeiaInstalacao::desfazerLinhas();
            CadeiaInstalacao::abortar();
        }
        descarregar();
    });
}

}  // namespace korv
